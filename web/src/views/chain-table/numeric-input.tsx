// A text field for a number or null: the typed text stays while typing, every keystroke emits
// the number it reads as, and leaving the field shows the number's canonical text. A text that
// reads as no number emits null, stays as typed and is marked invalid until it is corrected; so
// is a number that the field's own rule refuses.
import { useId, useState, type ChangeEvent, type ComponentProps, type FocusEvent } from 'react';
import { useTranslate } from '../../model/use-translate';
import { Input, joinClassNames, Tooltip, TooltipContent, TooltipTrigger } from '../../ui';
import { numberToText, textToNumber, withoutLeadingMinus } from './numeric-text';
import { keepUnreadableText, unreadableText, type FieldPlace } from './unreadable-texts';

type NumericInputProps = Omit<ComponentProps<'input'>, 'value' | 'onChange' | 'type' | 'defaultValue'> & {
  value: number | null;
  onChange(value: number | null): void;
  /** Without negatives a leading minus sign is dropped as it is typed. */
  allowNegative?: boolean;
  /**
   * The field in the active chain, so that an unreadable text is kept in the store (the results
   * name it, the verdict waits for it) and shown again when the field is mounted again while its
   * value is null.
   */
  unreadableAt?: FieldPlace;
  /** The dictionary key of what is wrong with a readable value, or undefined when nothing is. */
  valueProblem?(value: number | null): string | undefined;
};

/** Equal as field values: NaN equals NaN (no endless re-render), and 0 equals −0. */
function sameValue(a: unknown, b: unknown): boolean {
  return a === b || (Number.isNaN(a) && Number.isNaN(b));
}

const isUnreadable = (text: string) => text.trim() !== '' && textToNumber(text) === null;
const noProblem = () => undefined;

export function NumericInput({
  value,
  onChange,
  allowNegative = true,
  inputMode = 'decimal',
  onBlur,
  onFocus,
  onPointerEnter,
  onPointerLeave,
  unreadableAt,
  valueProblem = noProblem,
  className,
  ...inputProps
}: NumericInputProps) {
  const t = useTranslate();
  const messageId = useId();
  const [text, setText] = useState(() => {
    const kept = value == null ? unreadableText(unreadableAt) : undefined;
    return kept ?? numberToText(value);
  });
  const [lastValue, setLastValue] = useState(value);
  /** The dictionary key of what is wrong with a text, or undefined. */
  const problemOf = (shown: string) => (isUnreadable(shown) ? 'chain.numberInvalid' : valueProblem(textToNumber(shown)));
  // Marked once the field is left with a wrong text, not while a first "-" or "0." is being typed.
  const [marked, setMarked] = useState(() => problemOf(text) !== undefined);
  const [pointed, setPointed] = useState(false);
  const [focused, setFocused] = useState(false);

  const show = (next: string) => {
    setText(next);
    if (problemOf(next) === undefined) setMarked(false);
  };

  // An outside change (a type switch, another chain, a project opened) shows the new value; a
  // value that the typing itself produced leaves the typed text alone. The store has already
  // forgotten a kept text that the new value overtook.
  if (!sameValue(value, lastValue)) {
    setLastValue(value);
    if (!sameValue(textToNumber(text), value)) {
      const shown = numberToText(value);
      setText(shown);
      setMarked(problemOf(shown) !== undefined);
    }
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
    // After the value: the store keeps a text only while its field holds no value.
    keepUnreadableText(unreadableAt, isUnreadable(next) ? next : undefined);
  };

  const leave = (event: FocusEvent<HTMLInputElement>) => {
    setFocused(false);
    if (!isUnreadable(text)) show(numberToText(textToNumber(text)));
    if (problemOf(text) !== undefined) setMarked(true);
    onBlur?.(event);
  };

  const message = t(problemOf(text) ?? 'chain.numberInvalid');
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
