// A stored project that could not be restored may still be worth more than the seed shown in
// its place: web storage keeps it as it was until the user chooses what replaces it, by creating
// or opening a project or by saving the work to a file. Edits of the seed alone do not.
import type { PersistStorage } from 'zustand/middleware';
import type { PersistedAppState } from './types';

export interface StoredCopyHold {
  /** Holds every write from now on, until the user's choice. */
  hold(): void;
  isHeld(): boolean;
  /** `storage` with the writes held back while the hold lasts. */
  wrap(storage: PersistStorage<PersistedAppState>): PersistStorage<PersistedAppState>;
}

/**
 * `generation` counts the projects created or opened; `onChange` hears when the hold starts and
 * when it ends.
 */
export function createStoredCopyHold(generation: () => number, onChange: (held: boolean) => void): StoredCopyHold {
  let heldAt: number | undefined;
  const chosen = (state: PersistedAppState) => generation() !== heldAt || state.projectFilePath !== null;
  return {
    hold() {
      heldAt = generation();
      onChange(true);
    },
    isHeld: () => heldAt !== undefined,
    wrap: (storage) => ({
      ...storage,
      setItem(name, value) {
        if (heldAt !== undefined) {
          if (!chosen(value.state)) return;
          heldAt = undefined;
          onChange(false);
        }
        return storage.setItem(name, value);
      },
    }),
  };
}
