// Texts that did not read as a number, kept by field for as long as the page runs. The store
// holds null for such a field; the text lets the field show what was typed, marked, when it is
// mounted again: a row scrolled back into a long chain's window, a chain selected again.
const texts = new Map<string, string>();

export function unreadableText(key: string | undefined): string | undefined {
  return key === undefined ? undefined : texts.get(key);
}

/** Keeps `text` for the field `key`, or forgets the field's text when `text` is undefined. */
export function keepUnreadableText(key: string | undefined, text: string | undefined): void {
  if (key === undefined) return;
  if (text === undefined) texts.delete(key);
  else texts.set(key, text);
}
