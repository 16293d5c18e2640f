// Web storage of the store: the envelope's storage adapter, the persisted fields, and restoring
// a stored state over the initial one.
import type { PersistStorage, StorageValue } from 'zustand/middleware';
import type { LocaleId } from '../../core';
import { emptiedAt, restoredTexts, textsOf } from '../unreadable-texts';
import { isRecord, isWholeProject, readStoredText, storeVersion } from './stored-shape';
import { withoutDeepValues } from './without-deep-values';
import { activeChainState, normalizedChainCopy } from './working-copy';
import type {
  ActiveView,
  AppData,
  AppState,
  PersistedAppState,
  Project,
  StoreDeps,
} from './types';

type Envelope = StorageValue<PersistedAppState>;

// Levels of lists and objects kept below the stored chains: a row's field lies three down.
const storedFieldLevels = 32;

interface EnvelopeEvents {
  /** Hears whether each write worked, and the state it wrote. */
  onWrite?(written: boolean, state: PersistedAppState): void;
  /** Hears that a stored copy is there but cannot be restored whole (see stored-shape). */
  onUnreadable?(): void;
}

/**
 * The text stored under `name`; null for nothing stored and for a storage that cannot be read,
 * which is logged.
 */
export function readStoredItem(getStorage: () => Storage, name: string): string | null {
  try {
    return getStorage().getItem(name);
  } catch (error) {
    console.error('Could not read the stored application state:', error);
    return null;
  }
}

/**
 * The envelope storage over the page's local storage. Reading answers null for nothing stored
 * and for a copy that cannot be used, which it also reports; neither reading nor writing ever
 * throws: a storage that is disabled or full is logged and the store keeps running in memory.
 */
export function envelopeStorage(
  getStorage: () => Storage,
  { onWrite = () => {}, onUnreadable = () => {} }: EnvelopeEvents = {},
): PersistStorage<PersistedAppState> {
  return {
    getItem(name) {
      const read = readStoredText(readStoredItem(getStorage, name));
      if (read.kind === 'unreadable') onUnreadable();
      if (read.kind !== 'state') return null;
      // Any record: the merge (restoreState) checks every field it takes.
      return { state: read.state as unknown as PersistedAppState, version: storeVersion };
    },
    setItem(name, value: Envelope) {
      try {
        getStorage().setItem(name, JSON.stringify({ state: value.state, version: value.version }));
        onWrite(true, value.state);
      } catch (error) {
        console.error('Could not write the application state to web storage:', error);
        onWrite(false, value.state);
      }
    },
    removeItem(name) {
      try {
        getStorage().removeItem(name);
      } catch (error) {
        console.error('Could not remove the stored application state:', error);
      }
    },
  };
}

/** The eleven persisted fields, in the order they are written. */
export function persistedFields(s: AppState): PersistedAppState {
  return {
    project: s.project,
    unreadableTexts: s.unreadableTexts,
    isDirty: s.isDirty,
    activeChainId: s.activeChainId,
    locale: s.locale,
    projectFilePath: s.projectFilePath ?? null,
    previewOpen: s.previewOpen,
    sidebarVisible: s.sidebarVisible,
    bottomPanelOpen: s.bottomPanelOpen,
    activeView: s.activeView,
    activeHelpTopic: s.activeHelpTopic,
  };
}

function storedLocale(value: unknown): LocaleId {
  return value === 'zh-CN' ? 'zh-CN' : 'en-US';
}

function storedView(value: unknown): ActiveView {
  return value === 'help' ? 'help' : 'explorer';
}

function storedFlag(value: unknown): boolean {
  return typeof value === 'boolean' ? value : true;
}

/**
 * The stored project read as a project file's is read, so that a copy and a file of one project
 * open alike; every chain is normalised by the core, which also gives a chain whose id repeats an
 * earlier one's a new id, so that no chain can overwrite another. Undefined when it cannot be
 * restored whole.
 */
function restoredProject(stored: unknown, fresh: Project, deps: StoreDeps): Project | undefined {
  if (stored === undefined || stored === null) return fresh;
  if (!isWholeProject(stored)) return undefined;
  // A field nested deeper than any project's (a hostile or broken store) becomes null, so the
  // rest of the project can still be read.
  const chains = withoutDeepValues(stored.chains, storedFieldLevels);
  return deps.core.normalizeProject({ ...stored, chains }, fresh.updatedAt);
}

/** The document part of a state: what another tab's copy brings along with its project. */
type StoredDocument = Pick<
  AppData,
  | 'project'
  | 'unreadableTexts'
  | 'activeChainId'
  | 'header'
  | 'specification'
  | 'chainRows'
  | 'analysis'
  | 'projectFilePath'
  | 'isDirty'
>;

/**
 * The project of a stored state with its active chain (`activeChainId` when the project has that
 * chain, else the stored one, else the first), file path and unsaved mark; undefined when the
 * project cannot be restored whole. May throw when the core cannot normalise a chain.
 */
export function storedDocument(
  saved: Record<string, unknown>,
  deps: StoreDeps,
  activeChainId?: string,
): StoredDocument | undefined {
  const fresh = deps.core.createUntitledProject(true, storedLocale(saved.locale), deps.now());
  const read = restoredProject(saved.project, fresh, deps);
  if (!read) return undefined;
  // The fields of unreadable texts come back as empty as they were stored.
  const storedChains = (saved.project as { chains?: unknown } | undefined)?.chains;
  const unreadableTexts = restoredTexts(saved.unreadableTexts, storedChains, read.chains);
  const project = { ...read, chains: read.chains.map((chain) => emptiedAt(chain, textsOf(unreadableTexts, chain.id))) };
  const byId = (id: unknown) => project.chains.find((c) => c.id === id);
  const active = byId(activeChainId) ?? byId(saved.activeChainId) ?? project.chains[0]!;
  return {
    ...(activeChainState(project, active, deps, {}, normalizedChainCopy(active)) as StoredDocument),
    unreadableTexts,
    projectFilePath: typeof saved.projectFilePath === 'string' ? saved.projectFilePath : undefined,
    // The unsaved mark outlives the run, so replacing the project still asks first.
    isDirty: saved.isDirty === true,
  };
}

/**
 * The initial state with the stored state merged over it, or the initial state itself when
 * nothing is stored. Never throws: a broken store must not leave a blank page. When a stored
 * project is there but cannot be restored whole, `onUnreadableProject` is called: that project
 * may still be worth more than the seed that replaces it.
 */
export function restoreState(
  stored: unknown,
  initial: AppState,
  deps: StoreDeps,
  onUnreadableProject: () => void = () => {},
): AppState {
  // Nothing stored: the initial state already is the first-start state.
  if (!isRecord(stored)) return initial;
  try {
    const document = storedDocument(stored, deps);
    if (!document) {
      onUnreadableProject();
      return initial;
    }
    return {
      ...initial,
      ...document,
      locale: storedLocale(stored.locale),
      previewOpen: storedFlag(stored.previewOpen),
      sidebarVisible: storedFlag(stored.sidebarVisible),
      bottomPanelOpen: storedFlag(stored.bottomPanelOpen),
      activeView: storedView(stored.activeView),
      activeHelpTopic:
        typeof stored.activeHelpTopic === 'string' ? stored.activeHelpTopic : initial.activeHelpTopic,
    };
  } catch (error) {
    console.error('The stored application state could not be restored:', error);
    onUnreadableProject();
    return initial;
  }
}
