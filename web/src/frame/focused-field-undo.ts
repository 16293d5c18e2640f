// Undo and redo that change only what the user is looking at.
//
// Chromium and WebKit keep one undo history for the whole page: Ctrl+Z with a button focused, or
// in a field not typed in yet, takes back the last typing in whichever field it was, moves the
// focus there and rewrites its value, and with it the figures and the verdict, unseen. The page
// has no undo of its own; the browser's stays for the field that holds the focus.

const historyInputTypes = new Set(['historyUndo', 'historyRedo']);

// The input types whose value is typed as text (not check boxes, buttons, colours or ranges).
const textInputTypes = new Set(['text', 'search', 'url', 'tel', 'email', 'password', 'number']);

/** Whether the user types text into `element`: a text input, a text area or editable content. */
function isTextField(element: EventTarget | null): boolean {
  if (element instanceof HTMLTextAreaElement) return true;
  if (element instanceof HTMLInputElement) return textInputTypes.has(element.type);
  return element instanceof HTMLElement && element.isContentEditable;
}

/** Ctrl (Cmd) with Z, Shift+Z or Y: the keys of the browser's undo and redo. */
function isHistoryKey(event: KeyboardEvent): boolean {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return false;
  const key = event.key.toLowerCase();
  return key === 'z' || (key === 'y' && !event.shiftKey);
}

/**
 * An undo or redo goes ahead only when it changes the focused text field: the browser's step
 * names the field it would change as the event's target, and the typing of other fields stays
 * as it was left. A cancelled step stays in the browser's history and changes nothing.
 */
function keepHistoryToFocusedField(event: InputEvent): void {
  if (!historyInputTypes.has(event.inputType)) return;
  const owner = event.target instanceof Node ? event.target.ownerDocument : null;
  if (event.target !== owner?.activeElement || !isTextField(event.target)) event.preventDefault();
}

/** Outside a text field the undo and redo keys do nothing. */
function keepHistoryKeysToTextFields(event: KeyboardEvent): void {
  if (isHistoryKey(event) && !isTextField(event.target)) event.preventDefault();
}

/**
 * Limits the browser's undo and redo in `target` (the page's document) to the focused field's
 * own typing, whichever way they come: the keys, the Edit menu or a field's context menu.
 * Returns the function that lifts the limit.
 */
export function limitUndoToFocusedField(target: Document): () => void {
  // Captured, before any field or dialog sees the event.
  target.addEventListener('beforeinput', keepHistoryToFocusedField, true);
  target.addEventListener('keydown', keepHistoryKeysToTextFields, true);
  return () => {
    target.removeEventListener('beforeinput', keepHistoryToFocusedField, true);
    target.removeEventListener('keydown', keepHistoryKeysToTextFields, true);
  };
}
