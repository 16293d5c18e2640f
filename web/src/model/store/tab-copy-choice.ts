// This tab's side of the copies that tabs of one browser profile share in web storage: taking the
// copy another tab wrote, and the user's choice when both tabs hold edits (see other-tabs).
import type { StoreApi } from 'zustand/vanilla';
import type { DeferredStorage } from './deferred-writes';
import { watchOtherTabs } from './other-tabs';
import { readStoredItem, storedDocument } from './persistence';
import type { KeptStoredCopy } from './kept-stored-copy';
import { isRecord, readStoredText, storeStorageKey } from './stored-shape';
import type { AppState, PersistedAppState, Project, StoreDeps } from './types';

interface TabCopyParts {
  api: StoreApi<AppState>;
  deps: StoreDeps;
  hold: KeptStoredCopy;
  storage: () => Storage;
  /** The held writes, when the store holds them. */
  writes: DeferredStorage<PersistedAppState> | undefined;
  documentGeneration: { current: number };
  /** The project of the copy this tab last wrote, took from another tab or restored. */
  stored: { project: Project | undefined };
  /** The window whose storage events tell of other tabs' writes; none: this tab is alone. */
  tabs: Window | undefined;
}

export interface TabCopyChoices {
  /** Writes this tab's project over another tab's copy. */
  keepThisTab(): void;
  /** Takes the copy another tab wrote, dropping this tab's edits. */
  takeOtherTab(): void;
}

export function followOtherTabs(parts: TabCopyParts): TabCopyChoices {
  const { api, deps, hold, writes, stored } = parts;
  const readStored = () => readStoredItem(parts.storage, storeStorageKey);
  const sameProject = (saved: Record<string, unknown>, project: Project | undefined) =>
    isRecord(saved.project) && saved.project.updatedAt === project?.updatedAt;

  /** Takes a stored state written by another tab, without writing it back. */
  function take(saved: Record<string, unknown>): boolean {
    const current = api.getState();
    if (sameProject(saved, current.project)) {
      stored.project = current.project;
      return true;
    }
    let document;
    try {
      document = storedDocument(saved, deps, current.activeChainId);
    } catch (error) {
      console.error('The application state stored by another tab could not be restored:', error);
      return false;
    }
    if (!document) return false;
    // A save that finishes later must not mark this other project as saved.
    parts.documentGeneration.current += 1;
    hold.quietly(() => api.setState(document));
    writes?.discard();
    stored.project = document.project;
    hold.release();
    return true;
  }

  if (parts.tabs)
    watchOtherTabs(
      {
        readStored,
        isOwnCopy: (saved) => sameProject(saved, stored.project),
        isEdited: () => api.getState().project !== stored.project,
        take,
        hold: (reason) => hold.hold(reason),
      },
      parts.tabs,
    );

  const choices: TabCopyChoices = {
    keepThisTab() {
      hold.release();
      // An update that changes nothing still writes the persisted fields.
      api.setState({});
      writes?.flush();
    },
    takeOtherTab() {
      const read = readStoredText(readStored());
      if (read.kind === 'state' && take(read.state)) return;
      // Nothing usable there after all: this tab's copy is the only one left to keep.
      choices.keepThisTab();
    },
  };
  return choices;
}
