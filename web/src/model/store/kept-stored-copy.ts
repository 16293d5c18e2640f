// The one gate of every write to web storage. A stored copy may be worth more than what the
// page shows, and is then kept as it is:
// - unreadable: it could not be restored whole, and the seed is shown in its place; it is kept
//   until the user chooses what replaces it, by creating or opening a project or by saving the
//   work to a file. Edits of the seed alone do not.
// - other-tab: another tab wrote it while this tab held edits of its own; it is kept until the
//   user chooses which of the two copies stays.
import type { PersistStorage } from 'zustand/middleware';
import type { PersistedAppState } from './types';

export type HoldReason = 'unreadable' | 'other-tab';

export interface KeptStoredCopy {
  /** Holds every write from now on, until the hold ends. */
  hold(reason: HoldReason): void;
  /** Ends the hold at once. */
  release(): void;
  heldFor(): HoldReason | undefined;
  /** Runs `update` without writing what it changes: the state takes the stored copy as it is. */
  quietly(update: () => void): void;
  /** `storage` with the writes held back while a hold lasts. */
  wrap(storage: PersistStorage<PersistedAppState>): PersistStorage<PersistedAppState>;
}

/**
 * `generation` counts the projects created or opened; `onChange` hears when a hold starts (with
 * its reason) and when it ends (undefined).
 */
export function keepStoredCopy(
  generation: () => number,
  onChange: (reason: HoldReason | undefined) => void,
): KeptStoredCopy {
  let held: { reason: HoldReason; at: number } | undefined;
  let quiet = false;
  const chosen = (state: PersistedAppState) =>
    held?.reason === 'unreadable' && (generation() !== held.at || state.projectFilePath !== null);
  const release = () => {
    if (!held) return;
    held = undefined;
    onChange(undefined);
  };
  return {
    hold(reason) {
      held = { reason, at: generation() };
      onChange(reason);
    },
    release,
    heldFor: () => held?.reason,
    quietly(update) {
      quiet = true;
      try {
        update();
      } finally {
        quiet = false;
      }
    },
    wrap: (storage) => ({
      ...storage,
      setItem(name, value) {
        if (quiet) return;
        if (held) {
          if (!chosen(value.state)) return;
          release();
        }
        return storage.setItem(name, value);
      },
    }),
  };
}
