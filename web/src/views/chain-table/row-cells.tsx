// Cells shared by the linear and the shaft-and-hole row: every input 28 px high and as wide as
// its cell, in 12 px text.
import { Trash2Icon } from 'lucide-react';
import { createContext, useContext, useRef, useState, type ComponentProps, type FormEvent, type ReactNode } from 'react';
import type { ChainRow } from '../../core';
import { useTranslate } from '../../frame/use-translate';
import { isUnusableCp } from '../../model/input-notice';
import { Button, Input, joinClassNames, Tooltip, TooltipContent, TooltipTrigger } from '../../ui';
import { Hint } from '../hint';
import { NumericInput } from './numeric-input';
import { rowControlAttribute } from './row-focus';

export type RowUpdate = (rowId: string, patch: Partial<ChainRow>) => void;

const fieldLook = 'h-7 w-full px-1 text-xs';

/**
 * The id of the row's own form, which its fields belong to. Chromium looks over every field of
 * a changed field's form after each keystroke (for autofill); fields in no form count as one
 * form of all such fields on the page, hundreds in a long chain.
 */
const RowFormContext = createContext<string | undefined>(undefined);
export const RowFormProvider = RowFormContext.Provider;

const keepOnPage = (event: FormEvent) => event.preventDefault();

/** The empty form a row's fields point to; it never submits. */
export function RowForm({ id }: { id: string }) {
  return <form id={id} hidden onSubmit={keepOnPage} />;
}

/** A cell with the row's usual spacing: 2 px above and below, 4 px on the right. */
export function Cell({ className, ...props }: ComponentProps<'td'>) {
  return <td className={joinClassNames('py-0.5 pr-1 align-middle', className)} {...props} />;
}

/**
 * A free-text field. It is the first to give way in a narrow table, so a text cut short by the
 * field's width shows whole in a tooltip under the pointer and on keyboard focus.
 */
export function TextField({
  value,
  onText,
  className,
  ...props
}: Omit<ComponentProps<'input'>, 'value' | 'onChange'> & { value: string; onText(text: string): void }) {
  // A hand-made file may hold another kind of value where a text belongs.
  const text = typeof value === 'string' ? value : String(value ?? '');
  const field = useRef<HTMLInputElement>(null);
  const [hinted, setHinted] = useState(false);
  const isCut = () => field.current !== null && field.current.scrollWidth > field.current.clientWidth;
  return (
    <Tooltip open={hinted && text !== ''} onOpenChange={(open) => setHinted(open && isCut())}>
      <TooltipTrigger asChild>
        <Input
          ref={field}
          form={useContext(RowFormContext)}
          {...props}
          value={text}
          onChange={(event) => onText(event.target.value)}
          className={joinClassNames(fieldLook, className)}
        />
      </TooltipTrigger>
      <TooltipContent side="bottom" data-full-text="" className="break-words">
        {text}
      </TooltipContent>
    </Tooltip>
  );
}

/** A Cp field's rule: the analysis divides by it, so 0 (and what is as good as 0) is refused. */
export const cpProblem = (value: number | null) => (isUnusableCp(value) ? 'chain.cpAboveZero' : undefined);

export function NumberField(props: ComponentProps<typeof NumericInput>) {
  return <NumericInput form={useContext(RowFormContext)} {...props} className={joinClassNames(fieldLook, props.className)} />;
}

/** "±" before a tolerance that takes no negatives. */
export function ToleranceField(props: Omit<ComponentProps<typeof NumericInput>, 'allowNegative'>) {
  return (
    <div className="flex items-center gap-1">
      <span className="text-[11px] text-muted-foreground">±</span>
      <NumberField {...props} allowNegative={false} />
    </div>
  );
}

export function RemoveRowButton({ onRemove }: { onRemove(): void }) {
  const t = useTranslate();
  return (
    <Hint text={t('chain.removeItem')}>
      <Button
        type="button"
        variant="ghost"
        size="icon-xs"
        aria-label={t('chain.removeRow')}
        {...{ [rowControlAttribute]: 'remove' }}
        onClick={onRemove}
      >
        <Trash2Icon className="size-3.5" />
      </Button>
    </Hint>
  );
}

/** The cells every row starts with: the drag handle, the number and the type. */
export function LeadingCells({
  handle,
  no,
  typeToggle,
  rowSpan,
}: {
  handle: ReactNode;
  no: ReactNode;
  typeToggle: ReactNode;
  rowSpan: number | undefined;
}) {
  return (
    <>
      <td rowSpan={rowSpan} className="p-0.5 align-middle">
        {handle}
      </td>
      <Cell rowSpan={rowSpan}>{no}</Cell>
      <Cell rowSpan={rowSpan}>{typeToggle}</Cell>
    </>
  );
}
