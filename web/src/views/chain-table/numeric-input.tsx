// A text field for a number or null: the typed text stays while typing, every keystroke emits
// the number it reads as, and leaving the field shows the number's canonical text.
import { useState, type ChangeEvent, type ComponentProps, type FocusEvent } from 'react';
import { Input } from '../../ui';
import { numberToText, textToNumber, withoutLeadingMinus } from './numeric-text';

export type NumericInputProps = Omit<ComponentProps<'input'>, 'value' | 'onChange' | 'type' | 'defaultValue'> & {
  value: number | null;
  onChange(value: number | null): void;
  /** Without negatives a leading minus sign is dropped as it is typed. */
  allowNegative?: boolean;
};

/** Equal as field values: NaN equals NaN (no endless re-render), and 0 equals −0. */
function sameValue(a: unknown, b: unknown): boolean {
  return a === b || (Number.isNaN(a) && Number.isNaN(b));
}

export function NumericInput({
  value,
  onChange,
  allowNegative = true,
  inputMode = 'decimal',
  onBlur,
  ...inputProps
}: NumericInputProps) {
  const [text, setText] = useState(() => numberToText(value));
  const [lastValue, setLastValue] = useState(value);

  // An outside change (a type switch, another chain) shows the new value; a value that the
  // typing itself produced leaves the typed text alone.
  if (!sameValue(value, lastValue)) {
    setLastValue(value);
    if (!sameValue(textToNumber(text), value)) setText(numberToText(value));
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
    setText(next);
    onChange(textToNumber(next));
  };

  const leave = (event: FocusEvent<HTMLInputElement>) => {
    setText(numberToText(textToNumber(text)));
    onBlur?.(event);
  };

  return <Input {...inputProps} type="text" inputMode={inputMode} value={text} onChange={edit} onBlur={leave} />;
}
