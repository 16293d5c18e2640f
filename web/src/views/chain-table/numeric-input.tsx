// A text field for a number or null: the typed text stays while typing, every keystroke emits
// the number it reads as, and leaving the field shows the number's canonical text.
import { useLayoutEffect, useRef, useState, type ChangeEvent, type ComponentProps, type FocusEvent } from 'react';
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
  // Where the caret goes after a dropped minus sign, applied once the new text is on screen.
  const caret = useRef<{ input: HTMLInputElement; at: number } | null>(null);

  // An outside change (a type switch, another chain) shows the new value; a value that the
  // typing itself produced leaves the typed text alone.
  if (!sameValue(value, lastValue)) {
    setLastValue(value);
    if (!sameValue(textToNumber(text), value)) setText(numberToText(value));
  }

  useLayoutEffect(() => {
    const pending = caret.current;
    if (!pending) return;
    caret.current = null;
    pending.input.setSelectionRange(pending.at, pending.at);
  });

  const edit = (event: ChangeEvent<HTMLInputElement>) => {
    const typed = event.target.value;
    const next = allowNegative ? typed : withoutLeadingMinus(typed);
    if (next !== typed) {
      const at = event.target.selectionStart ?? next.length;
      caret.current = { input: event.target, at: Math.max(0, at - (typed.length - next.length)) };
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
