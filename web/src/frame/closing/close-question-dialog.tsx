import { useRef } from 'react';
import { Button, Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from '../../ui';
import { useTranslate } from '../use-translate';

export type CloseAnswer = 'save' | 'discard' | 'cancel';

interface CloseQuestionDialogProps {
  open: boolean;
  onAnswer(answer: CloseAnswer): void;
}

/** Asks before the window closes on a project that would be lost; Save has the focus. */
export function CloseQuestionDialog({ open, onAnswer }: CloseQuestionDialogProps) {
  const t = useTranslate();
  const save = useRef<HTMLButtonElement>(null);
  return (
    <Dialog open={open} onOpenChange={(next) => !next && onAnswer('cancel')}>
      <DialogContent
        data-dialog="close-unkept"
        className="sm:max-w-md"
        onOpenAutoFocus={(event) => {
          event.preventDefault();
          save.current?.focus();
        }}
      >
        <DialogHeader>
          <DialogTitle>{t('closeUnkept.title')}</DialogTitle>
          <DialogDescription>{t('closeUnkept.description')}</DialogDescription>
        </DialogHeader>
        <DialogFooter>
          <Button variant="destructive" size="sm" onClick={() => onAnswer('discard')}>
            {t('unsavedChanges.discard')}
          </Button>
          <Button variant="outline" size="sm" onClick={() => onAnswer('cancel')}>
            {t('common.cancel')}
          </Button>
          <Button ref={save} size="sm" onClick={() => onAnswer('save')}>
            {t('menu.save')}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
