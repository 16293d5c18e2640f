import { useCallback, useRef, useState } from 'react';
import { Button, Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from '../../ui';
import { useTranslate } from '../use-translate';

interface DiscardChangesDialogProps {
  open: boolean;
  onAnswer(discard: boolean): void;
}

/** Asks before a project with unsaved changes is replaced; Cancel has the focus. */
export function DiscardChangesDialog({ open, onAnswer }: DiscardChangesDialogProps) {
  const t = useTranslate();
  const cancel = useRef<HTMLButtonElement>(null);
  return (
    <Dialog open={open} onOpenChange={(next) => !next && onAnswer(false)}>
      <DialogContent
        data-dialog="discard-changes"
        className="sm:max-w-md"
        onOpenAutoFocus={(event) => {
          event.preventDefault();
          cancel.current?.focus();
        }}
      >
        <DialogHeader>
          <DialogTitle>{t('unsavedChanges.title')}</DialogTitle>
          <DialogDescription>{t('unsavedChanges.description')}</DialogDescription>
        </DialogHeader>
        <DialogFooter>
          <Button ref={cancel} variant="outline" size="sm" onClick={() => onAnswer(false)}>
            {t('common.cancel')}
          </Button>
          <Button variant="destructive" size="sm" onClick={() => onAnswer(true)}>
            {t('unsavedChanges.discard')}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}

/** The question as a promise, and the props that show it. A second question answers the first with Cancel. */
export function useDiscardChangesQuestion() {
  const resolver = useRef<((discard: boolean) => void) | undefined>(undefined);
  const [open, setOpen] = useState(false);
  const ask = useCallback(
    () =>
      new Promise<boolean>((resolve) => {
        resolver.current?.(false);
        resolver.current = resolve;
        setOpen(true);
      }),
    [],
  );
  const onAnswer = useCallback((discard: boolean) => {
    const resolve = resolver.current;
    resolver.current = undefined;
    setOpen(false);
    resolve?.(discard);
  }, []);
  return { ask, dialogProps: { open, onAnswer } };
}
