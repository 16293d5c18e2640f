// The shared form of the two project dialogs: a title, one name field, Cancel and OK.
import { useRef, useState, type FormEvent, type RefObject } from 'react';
import {
  Button,
  Dialog,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
  Input,
  Label,
} from '../../ui';
import { useTranslate } from '../../model/use-translate';

export interface ProjectDialogProps {
  open: boolean;
  onOpenChange(open: boolean): void;
}

interface ProjectNameDialogProps extends ProjectDialogProps {
  /** Dictionary family of the title, description and label texts. */
  texts: 'newProject' | 'projectSettings';
  inputId: string;
  /** The field's text at every opening, and again whenever it changes while open. */
  initialName: string;
  onSubmit(name: string): void;
}

export function ProjectNameDialog({ open, onOpenChange, texts, inputId, initialName, onSubmit }: ProjectNameDialogProps) {
  const field = useRef<HTMLInputElement>(null);
  // Each opening gets a fresh form, also when the dialog reopens before its exit animation ends.
  const [openings, setOpenings] = useState(0);
  const [wasOpen, setWasOpen] = useState(open);
  if (open !== wasOpen) {
    setWasOpen(open);
    if (open) setOpenings((count) => count + 1);
  }
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent
        data-dialog={texts}
        className="flex max-w-lg flex-col gap-0 overflow-hidden p-0 sm:max-w-md"
        onOpenAutoFocus={(event) => {
          event.preventDefault();
          field.current?.focus();
        }}
      >
        <NameForm
          key={openings}
          texts={texts}
          inputId={inputId}
          initialName={initialName}
          field={field}
          onCancel={() => onOpenChange(false)}
          onSubmit={(name) => {
            onSubmit(name);
            onOpenChange(false);
          }}
        />
      </DialogContent>
    </Dialog>
  );
}

interface NameFormProps extends Pick<ProjectNameDialogProps, 'texts' | 'inputId' | 'initialName' | 'onSubmit'> {
  field: RefObject<HTMLInputElement | null>;
  onCancel(): void;
}

function NameForm({ texts, inputId, initialName, field, onCancel, onSubmit }: NameFormProps) {
  const t = useTranslate();
  const [name, setName] = useState(initialName);
  const [shownInitial, setShownInitial] = useState(initialName);
  if (initialName !== shownInitial) {
    setShownInitial(initialName);
    setName(initialName);
  }
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit(name);
  };
  return (
    <form onSubmit={submit} className="flex flex-col">
      <DialogHeader className="border-b border-border px-6 py-4">
        <DialogTitle>{t(`${texts}.title`)}</DialogTitle>
        <DialogDescription>{t(`${texts}.description`)}</DialogDescription>
      </DialogHeader>
      <div className="flex flex-col gap-1.5 px-6 py-5">
        <Label htmlFor={inputId}>{t(`${texts}.name`)}</Label>
        <Input
          ref={field}
          id={inputId}
          value={name}
          placeholder={t('common.unnamedProject')}
          autoComplete="off"
          onChange={(event) => setName(event.target.value)}
        />
      </div>
      <DialogFooter className="border-t border-border px-6 py-4">
        <Button type="button" variant="outline" size="sm" onClick={onCancel}>
          {t('common.cancel')}
        </Button>
        <Button type="submit" size="sm">
          {t('common.ok')}
        </Button>
      </DialogFooter>
    </form>
  );
}
