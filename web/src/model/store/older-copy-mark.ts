// A small mark beside the stored copy while the project on screen is not kept because web storage
// could not take it. The copy itself stays as it was (older, or none), so without the mark the
// next start would show that older copy as if it were the last one.
import type { PersistedAppState } from './types';

const olderCopyMarkKey = 'quorvel-app-unkept';

interface OlderCopyMark {
  /** Whether the last run left the mark; the mark is removed as it is read. */
  takeAtStart(): boolean;
  /** Sets the mark after a failed write of `state`, removes it after a write that worked. */
  recordWrite(written: boolean, state: PersistedAppState): void;
}

export function createOlderCopyMark(getStorage: () => Storage): OlderCopyMark {
  let marked = false;
  const tryTo = (step: (storage: Storage) => void): boolean => {
    try {
      step(getStorage());
      return true;
    } catch (error) {
      // A storage too full even for the mark: the warning on screen is all that can be done.
      console.error('Could not reach the mark in web storage of a project not kept:', error);
      return false;
    }
  };
  return {
    takeAtStart() {
      let found = false;
      tryTo((storage) => {
        found = storage.getItem(olderCopyMarkKey) !== null;
        if (found) storage.removeItem(olderCopyMarkKey);
      });
      return found;
    },
    recordWrite(written, state) {
      if (written && marked) {
        marked = !tryTo((storage) => storage.removeItem(olderCopyMarkKey));
      } else if (!written && !marked) {
        // The time of the project that was not kept, for whoever reads the storage by hand.
        marked = tryTo((storage) => storage.setItem(olderCopyMarkKey, String(state.project.updatedAt)));
      }
    },
  };
}
