// Moving the keyboard focus to a row that a command changed: the new row's first field after Add
// Dimension Row, the neighbouring row after a row is deleted (the Add button when none is left).
// The row may not be mounted yet (a long chain mounts the rows near the view), so the request
// waits until the table has shown it.

type RowControl = 'first' | 'remove';

type FocusRequest = { rowId: string; control: RowControl } | { addRowButton: true };

let pending: FocusRequest | undefined;
const listeners = new Set<() => void>();

export function requestRowFocus(request: FocusRequest): void {
  pending = request;
  for (const listener of listeners) listener();
}

/** Called when a request comes in, so that the table looks for the row at once. */
export function onRowFocusRequest(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** The attribute that marks a row's control for `requestRowFocus`. */
export const rowControlAttribute = 'data-row-control';
/** The drag handle's mark: a drop gives it the focus back (chain-table.tsx). */
export const handleControl = 'handle';
export const addRowButtonAttribute = 'data-add-row';

/**
 * Focuses the requested control when `table` shows it, and forgets the request. Otherwise asks
 * `reveal` to scroll the row's index into view and keeps the request for the next render; a row
 * that is gone ends the request.
 */
export function settleRowFocus(table: HTMLElement | null, ids: readonly string[], reveal: (index: number) => void): void {
  const request = pending;
  if (!request || !table) return;
  if ('addRowButton' in request) {
    pending = undefined;
    table.ownerDocument.querySelector<HTMLElement>(`[${addRowButtonAttribute}]`)?.focus();
    return;
  }
  const index = ids.indexOf(request.rowId);
  if (index < 0) {
    pending = undefined;
    return;
  }
  // Compared as data rather than put into a selector: a hand-made file may hold any text as an id.
  const body = [...table.querySelectorAll<HTMLElement>('tbody[data-row-id]')].find(
    (candidate) => candidate.dataset.rowId === request.rowId,
  );
  const control = body?.querySelector<HTMLElement>(`[${rowControlAttribute}="${request.control}"]`);
  if (control) {
    pending = undefined;
    control.focus();
  } else {
    reveal(index);
  }
}

/** The request that follows deleting `rowId` from `rows`: the row after it, else the one before. */
export function focusAfterRemoving(rows: readonly { id: string }[], rowId: string): FocusRequest {
  const index = rows.findIndex((row) => row.id === rowId);
  const neighbour = rows[index + 1] ?? rows[index - 1];
  return neighbour && index >= 0 ? { rowId: neighbour.id, control: 'remove' } : { addRowButton: true };
}
