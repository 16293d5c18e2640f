// Builds an application store: the initial state, the four families of actions, persistence
// to web storage and the start step that restores the stored state.
import { createStore, type Mutate, type StoreApi } from 'zustand/vanilla';
import { persist } from 'zustand/middleware';
import { createProjectActions } from './actions-project';
import { createRowActions } from './actions-rows';
import { createSaveActions } from './actions-save';
import { createViewActions } from './actions-view';
import type { ActionContext } from './context';
import { envelopeStorage, persistedFields, restoreState } from './persistence';
import { deferredWrites } from './deferred-writes';
import { createStartSignal, type StartControl, type StartSignal } from './start';
import { keepStoredCopy } from './kept-stored-copy';
import { storeStorageKey, storeVersion } from './stored-shape';
import {
  createStorageKeeping,
  recordStorageHold,
  recordStorageWrite,
  type StorageKeepingApi,
} from './storage-keeping';
import { followOtherTabs, type TabCopyChoices } from './tab-copy-choice';
import { createOlderCopyMark } from './older-copy-mark';
import { activeChainState } from './working-copy';
import type { AppData, AppState, PersistedAppState, Project, StoreDeps } from './types';

export interface AppStoreOptions {
  deps: StoreDeps;
  /** The web storage to persist to; reached lazily, so one that throws is survived. */
  storage?: () => Storage;
  /** A signal created beforehand, so that callbacks can be registered before the start. */
  start?: StartControl;
  /** Hold web-storage writes until edits pause (the page does; tests see every write at once). */
  deferWrites?: boolean;
  /** The window whose other tabs write the same storage; none in tests that do not say. */
  tabs?: Window;
}

type AppStoreApi = Mutate<StoreApi<AppState>, [['zustand/persist', PersistedAppState]]>;

/** What the user chooses about the stored copy when the frame asks. */
interface StoredCopyChoices extends TabCopyChoices {
  /** The notice that the last run's project was not kept has been read. */
  dismissOlderCopy(): void;
}

interface AppStore {
  api: AppStoreApi;
  start: StartSignal;
  /** Whether web storage still holds the current project for the next start. */
  keeping: StorageKeepingApi;
  choices: StoredCopyChoices;
  /** Writes a held state to web storage now. */
  flushStorage(): void;
}

function initialData(deps: StoreDeps): AppData {
  const project = deps.core.createUntitledProject(true, 'en-US', deps.now());
  const first = project.chains[0]!;
  const active = activeChainState(project, first, deps) as Pick<
    AppData,
    'project' | 'activeChainId' | 'header' | 'specification' | 'chainRows' | 'analysis'
  >;
  return {
    project,
    unreadableTexts: [],
    activeChainId: active.activeChainId,
    locale: 'en-US',
    projectFilePath: undefined,
    isDirty: false,
    header: active.header,
    specification: active.specification,
    chainRows: active.chainRows,
    activeView: 'explorer',
    activeHelpTopic: 'user-guide',
    layoutBeforeHelp: undefined,
    sidebarVisible: true,
    previewOpen: true,
    bottomPanelOpen: true,
    headerDialogOpen: false,
    projectSettingsOpen: false,
    layoutResetNonce: 0,
    analysis: active.analysis,
  };
}

export function createAppStore({
  deps,
  storage = () => window.localStorage,
  start = createStartSignal(),
  deferWrites = false,
  tabs,
}: AppStoreOptions): AppStore {
  const documentGeneration = { current: 0 };
  const keeping = createStorageKeeping();
  const hold = keepStoredCopy(
    () => documentGeneration.current,
    (reason) => recordStorageHold(keeping, reason),
  );
  const mark = createOlderCopyMark(storage);
  // The project of the copy this tab last wrote, took from another tab or restored.
  const stored: { project: Project | undefined } = { project: undefined };
  const webStorage = envelopeStorage(storage, {
    onWrite(written, state) {
      recordStorageWrite(keeping, written);
      mark.recordWrite(written, state);
      if (written) stored.project = state.project;
    },
    onUnreadable: () => hold.hold('unreadable'),
  });
  const kept = hold.wrap(webStorage);
  const writes = deferWrites ? deferredWrites(kept) : undefined;
  const api = createStore<AppState>()(
    persist<AppState, [], [], PersistedAppState>(
      (set, get) => {
        const ctx: ActionContext = { set, get, deps, documentGeneration };
        return {
          ...initialData(deps),
          ...createRowActions(ctx),
          ...createViewActions(ctx),
          ...createProjectActions(ctx),
          ...createSaveActions(ctx),
        };
      },
      {
        name: storeStorageKey,
        version: storeVersion,
        storage: writes ?? kept,
        partialize: persistedFields,
        merge: (saved, initial) => restoreState(saved, initial, deps, () => hold.hold('unreadable')),
        // Called after the merge whether it worked or not: the start has finished either way.
        onRehydrateStorage: () => (restored) => {
          stored.project = restored?.project;
          const olderCopy = mark.takeAtStart() && !hold.heldFor();
          if (olderCopy) keeping.setState({ olderCopy });
          start.finish();
        },
      },
    ),
  );

  const choices: StoredCopyChoices = {
    ...followOtherTabs({ api, deps, hold, storage, writes, documentGeneration, stored, tabs }),
    dismissOlderCopy: () => keeping.setState({ olderCopy: false }),
  };

  return { api, start, keeping, choices, flushStorage: () => writes?.flush() };
}
