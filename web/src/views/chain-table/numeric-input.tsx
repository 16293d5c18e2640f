// A text field for a number or null: the typed text stays while typing, every keystroke emits
// the number it reads as, and leaving the field shows the number's canonical text. A text that
// reads as no number emits null, stays as typed and is marked invalid until it is corrected.
import { useId, useState, type ChangeEvent, type ComponentProps, type FocusEvent } from 'react';
import { useTranslate } from '../../frame/use-translate';
import { Input, joinClassNames, Tooltip, TooltipContent, TooltipTrigger } from '../../ui';
import { numberToText, textToNumber, withoutLeadingMinus } from './numeric-text';
import { keepUnreadableText, unreadableText } from './unreadable-texts';

export type NumericInputProps = Omit<ComponentProps<'input'>, 'value' | 'onChange' | 'type' | 'defaultValue'> & {
  value: number | null;
  onChange(value: number | null): void;
  /** Without negatives a leading minus sign is dropped as it is typed. */
  allowNegative?: boolean;
  /**
   * Names the field for as long as the page runs (a row's or chain's id and the field), so that
   * an unreadable text is shown again when the field is mounted again while its value is null.
   */
  draftKey?: string;
};

/** Equal as field values: NaN equals NaN (no endless re-render), and 0 equals −0. */
function sameValue(a: unknown, b: unknown): boolean {
  return a === b || (Number.isNaN(a) && Number.isNaN(b));
}

const isUnreadable = (text: string) => text.trim() !== '' && textToNumber(text) === null;

export function NumericInput({
  value,
  onChange,
  allowNegative = true,
  inputMode = 'decimal',
  onBlur,
  onFocus,
  onPointerEnter,
  onPointerLeave,
  draftKey,
  className,
  ...inputProps
}: NumericInputProps) {
  const t = useTranslate();
  const messageId = useId();
  const [text, setText] = useState(() => {
    const kept = unreadableText(draftKey);
    return kept !== undefined && value == null ? kept : numberToText(value);
  });
  const [lastValue, setLastValue] = useState(value);
  // Marked once the field is left with an unreadable text, not while a first "-" is being typed.
  const [marked, setMarked] = useState(() => isUnreadable(text));
  const [pointed, setPointed] = useState(false);
  const [focused, setFocused] = useState(false);

  const show = (next: string) => {
    setText(next);
    if (!isUnreadable(next)) setMarked(false);
    keepUnreadableText(draftKey, isUnreadable(next) ? next : undefined);
  };

  // An outside change (a type switch, another chain) shows the new value; a value that the
  // typing itself produced leaves the typed text alone.
  if (!sameValue(value, lastValue)) {
    setLastValue(value);
    if (!sameValue(textToNumber(text), value)) show(numberToText(value));
  }

  const edit = (event: ChangeEvent<HTMLInputElement>) => {
    const typed = event.target.value;
    const next = allowNegative ? typed : withoutLeadingMinus(typed);
    if (next !== typed) {
      // Written at once so that the caret stays where the dropped sign was, whether or not the
      // shown text changes.
      const field = event.target;
      const at = Math.max(0, (field.selectionStart ?? typed.length) - (typed.length - next.length));
      field.value = next;
      field.setSelectionRange(at, at);
    }
    show(next);
    onChange(textToNumber(next));
  };

  const leave = (event: FocusEvent<HTMLInputElement>) => {
    setFocused(false);
    if (isUnreadable(text)) setMarked(true);
    else show(numberToText(textToNumber(text)));
    onBlur?.(event);
  };

  const message = t('chain.numberInvalid');
  return (
    <Tooltip open={marked && (focused || pointed)}>
      <TooltipTrigger asChild>
        <Input
          {...inputProps}
          type="text"
          inputMode={inputMode}
          value={text}
          aria-invalid={marked || undefined}
          aria-describedby={marked ? messageId : inputProps['aria-describedby']}
          className={joinClassNames(marked && 'text-destructive', className)}
          onChange={edit}
          onBlur={leave}
          onFocus={(event) => {
            setFocused(true);
            onFocus?.(event);
          }}
          onPointerEnter={(event) => {
            setPointed(true);
            onPointerEnter?.(event);
          }}
          onPointerLeave={(event) => {
            setPointed(false);
            onPointerLeave?.(event);
          }}
        />
      </TooltipTrigger>
      {marked && (
        <span id={messageId} className="sr-only">
          {message}
        </span>
      )}
      <TooltipContent side="bottom" data-field-error="" className="border border-destructive bg-background text-destructive [&_svg]:bg-destructive [&_svg]:fill-destructive">
        {message}
      </TooltipContent>
    </Tooltip>
  );
}
