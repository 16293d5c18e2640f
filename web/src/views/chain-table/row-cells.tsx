// Cells shared by the linear and the shaft-and-hole row: every input 28 px high and as wide as
// its cell, in 12 px text.
import { Trash2Icon } from 'lucide-react';
import { createContext, memo, useCallback, useContext, useMemo, useRef, useState, type ComponentProps, type FormEvent, type ReactNode } from 'react';
import type { ChainRow } from '../../core';
import { useTranslate } from '../../model/use-translate';
import { isUnusableCp } from '../../model/input-notice';
import { Button, Input, joinClassNames, Tooltip, TooltipContent, TooltipTrigger, wrappingText } from '../../ui';
import { Hint } from '../hint';
import { NumericInput } from './numeric-input';
import { rowControlAttribute } from './row-focus';

export type RowUpdate = (rowId: string, patch: Partial<ChainRow>) => void;

/** The fields of a row that hold a number or nothing. */
type RowNumberKey = { [K in keyof ChainRow]-?: ChainRow[K] extends number | null ? K : never }[keyof ChainRow];
/** The fields of a row that hold a text. */
type RowTextKey = 'partCode' | 'description' | 'shaftPartCode' | 'shaftDescription';

const fieldLook = 'h-7 w-full px-1 text-xs';

/**
 * What a row's controls need of their row: the row's own form (Chromium looks over every field of
 * a changed field's form after each keystroke, for autofill; fields in no form count as one form
 * of all such fields on the page, hundreds in a long chain), and how to change or remove the row.
 * The same object for as long as the row keeps its id, so that a keystroke re-renders the one
 * field whose value it changed and leaves the row's other controls as they are.
 */
export interface RowBinding {
  formId: string;
  rowId: string;
  update(patch: Partial<ChainRow>): void;
  remove(): void;
}

const RowContext = createContext<RowBinding | undefined>(undefined);
export const RowProvider = RowContext.Provider;

export function useRowBinding(formId: string, rowId: string, onUpdate: RowUpdate, onRemove: (rowId: string) => void): RowBinding {
  return useMemo(
    () => ({ formId, rowId, update: (patch) => onUpdate(rowId, patch), remove: () => onRemove(rowId) }),
    [formId, rowId, onUpdate, onRemove],
  );
}

function useBinding(): RowBinding {
  const binding = useContext(RowContext);
  if (!binding) throw new Error('a row control outside its row');
  return binding;
}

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
export const TextField = memo(function TextField({
  field: key,
  value,
  className,
  ...props
}: Omit<ComponentProps<'input'>, 'value' | 'onChange'> & { field: RowTextKey; value: string }) {
  const binding = useBinding();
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
          form={binding.formId}
          {...props}
          value={text}
          onChange={(event) => binding.update({ [key]: event.target.value })}
          className={joinClassNames(fieldLook, className)}
        />
      </TooltipTrigger>
      <TooltipContent side="bottom" data-full-text="" className="break-words">
        {wrappingText(text)}
      </TooltipContent>
    </Tooltip>
  );
});

/** A Cp field's rule: the analysis divides by it, so 0 (and what is as good as 0) is refused. */
export const cpProblem = (value: number | null) => (isUnusableCp(value) ? 'chain.cpAboveZero' : undefined);

type NumberFieldProps = Omit<ComponentProps<typeof NumericInput>, 'onChange' | 'unreadableAt'> & { field: RowNumberKey };

/** A number field of the row; its unreadable text is kept under the row and the field's name. */
export const NumberField = memo(function NumberField({ field, className, ...props }: NumberFieldProps) {
  const { formId, rowId, update } = useBinding();
  const unreadableAt = useMemo(() => ({ rowId, field }), [rowId, field]);
  const onChange = useCallback((value: number | null) => update({ [field]: value }), [update, field]);
  return (
    <NumericInput
      form={formId}
      {...props}
      unreadableAt={unreadableAt}
      onChange={onChange}
      className={joinClassNames(fieldLook, className)}
    />
  );
});

/**
 * "±" before a tolerance that takes no negatives. The field sits in a box of its own rather than
 * being a flexed item itself: a browser lays out a flexed item with its row, never alone.
 */
export const ToleranceField = memo(function ToleranceField(props: Omit<NumberFieldProps, 'allowNegative'>) {
  return (
    <div className="flex items-center gap-1">
      <span className="text-[11px] text-muted-foreground">±</span>
      <div className="min-w-0 flex-1">
        <NumberField {...props} allowNegative={false} />
      </div>
    </div>
  );
});

/** A small icon button of a row, named by `label` and explained by its hint under the pointer. */
export function RowIconButton({ hint, label, children, ...props }: ComponentProps<'button'> & { hint: string; label: string }) {
  return (
    <Hint text={hint}>
      <Button type="button" variant="ghost" size="icon-xs" aria-label={label} {...props}>
        {children}
      </Button>
    </Hint>
  );
}

export const RemoveRowButton = memo(function RemoveRowButton() {
  const t = useTranslate();
  const { remove } = useBinding();
  return (
    <RowIconButton hint={t('chain.removeItem')} label={t('chain.removeRow')} {...{ [rowControlAttribute]: 'remove' }} onClick={remove}>
      <Trash2Icon className="size-3.5" />
    </RowIconButton>
  );
});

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
