import { useRef } from 'react';
import { Button, Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from '../../ui';
import { useTranslate } from '../use-translate';
import { useQuestion } from './use-question';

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

/** The question as a promise (true: discard), and the props that show it. */
export function useDiscardChangesQuestion() {
  return useQuestion(false);
}
