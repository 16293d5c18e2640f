// Tabs of the page in one browser profile share its web storage. When another tab writes the
// stored copy, this tab takes that copy if its own project has not changed since it last wrote,
// took or restored one; otherwise it holds its writes until the user chooses which copy stays,
// rather than putting its own project back over the other tab's work at its next update.
import type { HoldReason } from './kept-stored-copy';
import { readStoredText, storeStorageKey } from './stored-shape';

interface OtherTabsDeps {
  /** The stored text as it is now. */
  readStored(): string | null;
  /** Whether a stored state is the copy this tab last wrote, took or restored. */
  isOwnCopy(state: Record<string, unknown>): boolean;
  /** Whether the project has changed since this tab last wrote, took or restored a copy. */
  isEdited(): boolean;
  /** Takes another tab's stored state; false when its project cannot be restored whole. */
  take(state: Record<string, unknown>): boolean;
  hold(reason: HoldReason): void;
}

/** Listens for writes of the stored copy by other tabs; returns a function that stops. */
export function watchOtherTabs(deps: OtherTabsDeps, target: Window = window): () => void {
  // Storage events reach every tab of the origin except the one that wrote.
  const onStorage = (event: StorageEvent) => {
    if (event.key !== storeStorageKey) return;
    // What is stored now rather than the event's value: this tab may have written since.
    const read = readStoredText(deps.readStored());
    if (read.kind === 'empty' || (read.kind === 'state' && deps.isOwnCopy(read.state))) return;
    if (deps.isEdited()) {
      deps.hold('other-tab');
      return;
    }
    // A copy this version cannot read (another version of the page wrote it) is kept as it is.
    if (read.kind === 'unreadable' || !deps.take(read.state)) deps.hold('unreadable');
  };
  target.addEventListener('storage', onStorage);
  return () => target.removeEventListener('storage', onStorage);
}
