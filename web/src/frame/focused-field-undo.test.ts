import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { limitUndoToFocusedField } from './focused-field-undo';

let lift: () => void;
beforeAll(() => {
  lift = limitUndoToFocusedField(document);
});
afterAll(() => lift());

// A text field, a number field, a text area, a check box and a button.
beforeEach(() => {
  document.body.innerHTML = `<input id="target" type="text"><input id="limit" type="number"><textarea id="note"></textarea>
    <input id="gasket" type="checkbox"><button id="remove">Remove</button>`;
});

const element = (id: string) => document.getElementById(id)!;

/** Whether the page stopped the event, sent where the browser would send it. */
function stopped(target: Element, event: Event): boolean {
  target.dispatchEvent(event);
  return event.defaultPrevented;
}

describe('the browser’s undo and redo steps', () => {
  it.each([
    // The step changes the field the user is in: it goes ahead.
    { focused: 'target', changes: 'target', inputType: 'historyUndo', stops: false },
    { focused: 'note', changes: 'note', inputType: 'historyRedo', stops: false },
    // The step would change a field left earlier, from another field or from a button.
    { focused: 'limit', changes: 'target', inputType: 'historyUndo', stops: true },
    { focused: 'remove', changes: 'target', inputType: 'historyUndo', stops: true },
    { focused: 'gasket', changes: 'note', inputType: 'historyRedo', stops: true },
    { focused: null, changes: 'limit', inputType: 'historyRedo', stops: true },
    // Typing is never held back.
    { focused: 'target', changes: 'target', inputType: 'insertText', stops: false },
  ])('$inputType of $changes with $focused focused: stopped $stops', ({ focused, changes, inputType, stops }) => {
    if (focused) element(focused).focus();
    const step = new InputEvent('beforeinput', { inputType, bubbles: true, cancelable: true });
    expect(stopped(element(changes), step)).toBe(stops);
  });
});

describe('the undo and redo keys', () => {
  const keys = [
    { key: 'z', ctrlKey: true, history: true },
    { key: 'Z', ctrlKey: true, shiftKey: true, history: true },
    { key: 'y', ctrlKey: true, history: true },
    { key: 'z', metaKey: true, history: true },
    { key: 'z', metaKey: true, shiftKey: true, history: true },
    // Not undo or redo: the page's own shortcuts and plain typing pass.
    { key: 's', ctrlKey: true, history: false },
    { key: 'z', history: false },
    { key: 'z', ctrlKey: true, altKey: true, history: false },
  ];

  it.each(keys)('$key (ctrl $ctrlKey, meta $metaKey, shift $shiftKey) do nothing outside a text field', ({ history, ...init }) => {
    for (const id of ['remove', 'gasket']) {
      element(id).focus();
      expect(stopped(element(id), new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true })), id).toBe(history);
    }
    expect(stopped(document.body, new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true }))).toBe(history);
  });

  it.each(['target', 'limit', 'note'])('reach the browser in the text field %s', (id) => {
    element(id).focus();
    for (const init of keys) expect(stopped(element(id), new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true }))).toBe(false);
  });
});
