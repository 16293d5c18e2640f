// Typing into controlled fields of a rendered view, as the browser reports it to React.
import { act } from 'react';

/** Replaces the field's text and reports the edit, with the caret at the end. */
export function typeText(field: HTMLInputElement | HTMLTextAreaElement, text: string): void {
  const prototype = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  const setValue = Object.getOwnPropertyDescriptor(prototype, 'value')!.set!;
  act(() => {
    setValue.call(field, text);
    field.setSelectionRange(text.length, text.length);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

/** Types the text one character at a time, as keystrokes do. */
export function typeKeys(field: HTMLInputElement, text: string): void {
  for (let i = 1; i <= text.length; i += 1) typeText(field, field.value + text[i - 1]);
}

export function leave(field: HTMLElement): void {
  act(() => {
    field.focus();
    field.blur();
  });
}
