// The chain information of the active chain, edited in a draft and written on Save. The dialog is
// open exactly while the store's `headerDialogOpen` is set, so other views open it through the flag.
import { SettingsIcon } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import type { ChainHeader } from '../../core';
import { useTranslate } from '../../model/use-translate';
import { useAppStore } from '../../model/store';
import {
  Button,
  Dialog,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogTitle,
  DialogTrigger,
  Input,
  joinClassNames,
  Label,
  ScrollArea,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
  Textarea,
  Tooltip,
  TooltipContent,
  TooltipTrigger,
} from '../../ui';
import { DatePickerField } from './date-picker-field';

const axisOptions = ['X', 'Y', 'Z'] as const;

/**
 * A copy of the store's header, taken whenever the dialog is open and the header it was taken
 * from is no longer the store's: so a dialog opened through the flag alone starts from the chain
 * active at that moment, and a closed dialog starts afresh at the next opening.
 */
function useHeaderDraft(open: boolean, header: ChainHeader) {
  const [draft, setDraft] = useState<ChainHeader>(header);
  const [copiedFrom, setCopiedFrom] = useState<ChainHeader | null>(null);
  if (open && copiedFrom !== header) {
    setCopiedFrom(header);
    setDraft({ ...header });
  } else if (!open && copiedFrom !== null) {
    setCopiedFrom(null);
  }
  const change = (patch: Partial<ChainHeader>) => setDraft((current) => ({ ...current, ...patch }));
  return [draft, change] as const;
}

function Field({ id, label, className, children }: { id: string; label: string; className?: string; children: ReactNode }) {
  return (
    <div className={joinClassNames('flex min-w-0 flex-col gap-1.5', className)}>
      <Label htmlFor={id}>{label}</Label>
      {children}
    </div>
  );
}

export function ChainHeaderDialog() {
  const t = useTranslate();
  const open = useAppStore((s) => s.headerDialogOpen);
  const header = useAppStore((s) => s.header);
  const locale = useAppStore((s) => s.locale);
  const setHeader = useAppStore((s) => s.setHeader);
  const setHeaderDialogOpen = useAppStore((s) => s.setHeaderDialogOpen);
  const [draft, change] = useHeaderDraft(open, header);

  const text = (field: keyof ChainHeader) => ({
    value: draft[field],
    onChange: (event: { target: { value: string } }) => change({ [field]: event.target.value }),
  });
  const save = () => {
    setHeader(draft);
    setHeaderDialogOpen(false);
  };

  return (
    <Dialog open={open} onOpenChange={setHeaderDialogOpen}>
      <Tooltip>
        <TooltipTrigger asChild>
          <DialogTrigger asChild>
            <Button variant="ghost" size="sm" className="px-2" aria-label={t('chainHeader.trigger')}>
              <SettingsIcon className="size-3.5" />
            </Button>
          </DialogTrigger>
        </TooltipTrigger>
        <TooltipContent>{t('chainHeader.trigger')}</TooltipContent>
      </Tooltip>
      <DialogContent className="flex max-h-[90vh] flex-col gap-0 overflow-hidden p-0">
        <div className="flex flex-col gap-1.5 border-b border-border px-6 py-4">
          <DialogTitle>{t('chainHeader.title')}</DialogTitle>
          <DialogDescription>{t('chainHeader.description')}</DialogDescription>
        </div>
        <ScrollArea className="min-h-0 flex-1">
          <div className="grid gap-4 px-6 py-4">
            <div className="grid grid-cols-1 gap-4 sm:grid-cols-12">
              <Field id="hdr-id" label={t('chainHeader.interfaceId')} className="sm:col-span-2">
                <Input id="hdr-id" {...text('interfaceId')} />
              </Field>
              <Field id="hdr-axis" label={t('chainHeader.axis')} className="sm:col-span-2">
                <Select value={draft.axis || 'Z'} onValueChange={(axis) => change({ axis })}>
                  <SelectTrigger id="hdr-axis" className="h-8 w-full">
                    <SelectValue />
                  </SelectTrigger>
                  <SelectContent>
                    {axisOptions.map((axis) => (
                      <SelectItem key={axis} value={axis}>
                        {axis}
                      </SelectItem>
                    ))}
                  </SelectContent>
                </Select>
              </Field>
              <Field id="hdr-interface" label={t('chainHeader.interfaceDescription')} className="sm:col-span-8">
                <Input id="hdr-interface" {...text('calculatedInterface')} />
              </Field>
            </div>
            <div className="grid grid-cols-1 gap-4 sm:grid-cols-12">
              <Field id="hdr-doc" label={t('chainHeader.documentCode')} className="sm:col-span-3">
                <Input id="hdr-doc" {...text('documentCode')} />
              </Field>
              <Field id="hdr-designers" label={t('chainHeader.responsibleDesigners')} className="sm:col-span-3">
                <Input id="hdr-designers" {...text('responsibleDesigners')} />
              </Field>
              <Field id="hdr-version" label={t('chainHeader.version')} className="sm:col-span-2">
                <Input id="hdr-version" {...text('version')} />
              </Field>
              <Field id="hdr-date" label={t('chainHeader.date')} className="sm:col-span-4">
                <DatePickerField
                  id="hdr-date"
                  value={draft.date}
                  onChange={(date) => change({ date })}
                  locale={locale}
                  placeholder={t('chainHeader.datePlaceholder')}
                  todayLabel={t('chainHeader.today')}
                  showToday
                />
              </Field>
            </div>
            <Field id="hdr-notes" label={t('chainHeader.notes')}>
              <Textarea id="hdr-notes" rows={5} {...text('notes')} />
            </Field>
          </div>
        </ScrollArea>
        <DialogFooter className="border-t border-border px-6 py-4">
          <Button variant="outline" size="sm" onClick={() => setHeaderDialogOpen(false)}>
            {t('common.cancel')}
          </Button>
          <Button size="sm" onClick={save}>
            {t('chainHeader.save')}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
