// Web storage of the store: the envelope's storage adapter, the persisted fields, and restoring
// a stored state over the initial one.
import type { PersistStorage, StorageValue } from 'zustand/middleware';
import type { LocaleId } from '../../core';
import { emptiedAt, restoredTexts, textsOf } from '../unreadable-texts';
import { withoutDeepValues } from './without-deep-values';
import { activeChainState, normalizedChainCopy } from './working-copy';
import type {
  ActiveView,
  AppState,
  PersistedAppState,
  Project,
  StoreDeps,
} from './types';

export const storeStorageKey = 'quorvel-app';
export const storeVersion = 0;

type Envelope = StorageValue<PersistedAppState>;

// Levels of lists and objects kept below the stored chains: a row's field lies three down.
const storedFieldLevels = 32;

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/**
 * The envelope storage over the page's local storage. Reading answers null for anything that
 * cannot be used (nothing stored, not JSON, not an envelope, another version), and neither
 * reading nor writing ever throws: a storage that is disabled or full is logged and the store
 * keeps running in memory. `onWrite` hears whether each write worked.
 */
export function envelopeStorage(
  getStorage: () => Storage,
  onWrite: (written: boolean) => void = () => {},
): PersistStorage<PersistedAppState> {
  return {
    getItem(name) {
      try {
        const text = getStorage().getItem(name);
        if (text === null) return null;
        const envelope: unknown = JSON.parse(text);
        if (!isRecord(envelope)) return null;
        // No migration exists: a stored state of another version counts as nothing stored.
        if (typeof envelope.version === 'number' && envelope.version !== storeVersion) return null;
        return { state: envelope.state, version: storeVersion } as Envelope;
      } catch (error) {
        // Text that is not JSON is simply nothing usable; anything else is worth a log line.
        if (!(error instanceof SyntaxError)) {
          console.error('Could not read the stored application state:', error);
        }
        return null;
      }
    },
    setItem(name, value: Envelope) {
      try {
        getStorage().setItem(name, JSON.stringify({ state: value.state, version: value.version }));
        onWrite(true);
      } catch (error) {
        console.error('Could not write the application state to web storage:', error);
        onWrite(false);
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
 * The stored project with every chain normalised by the core, which also gives a chain whose id
 * repeats an earlier one's a new id, so that no chain can overwrite another; undefined when it
 * cannot be used. Fields of the wrong type are replaced by those of a fresh project.
 */
function restoredProject(stored: unknown, fresh: Project, deps: StoreDeps): Project | undefined {
  if (stored === undefined || stored === null) return fresh;
  if (!isRecord(stored) || !Array.isArray(stored.chains) || stored.chains.length === 0) {
    return undefined;
  }
  // A field nested deeper than any project's (a hostile or broken store) becomes null, so the
  // rest of the project can still be read.
  const chains = deps.core.normalizeChains(withoutDeepValues(stored.chains, storedFieldLevels) as unknown[]);
  const text = (value: unknown, fallback: string) => (typeof value === 'string' ? value : fallback);
  return {
    version: typeof stored.version === 'number' ? stored.version : fresh.version,
    projectName: text(stored.projectName, fresh.projectName),
    createdAt: text(stored.createdAt, fresh.createdAt),
    updatedAt: text(stored.updatedAt, fresh.updatedAt),
    chains,
  };
}

/**
 * The initial state with the stored state merged over it, or the initial state itself when the
 * stored state cannot be used. Never throws: a broken store must not leave a blank page. When a
 * stored project is there but one of its chains cannot be read, `onUnreadableProject` is called:
 * that project may still be worth more than the seed that replaces it.
 */
export function restoreState(
  stored: unknown,
  initial: AppState,
  deps: StoreDeps,
  onUnreadableProject: () => void = () => {},
): AppState {
  // Nothing usable stored: the initial state already is the first-start state.
  if (!isRecord(stored)) return initial;
  try {
    const saved = stored;
    const locale = storedLocale(saved.locale);
    const fresh = deps.core.createUntitledProject(true, locale, deps.now());
    const read = restoredProject(saved.project, fresh, deps);
    if (!read) return initial;
    // The fields of unreadable texts come back as empty as they were stored.
    const unreadableTexts = restoredTexts(saved.unreadableTexts, (saved.project as { chains?: unknown } | undefined)?.chains, read.chains);
    const project = { ...read, chains: read.chains.map((chain) => emptiedAt(chain, textsOf(unreadableTexts, chain.id))) };
    const active = project.chains.find((c) => c.id === saved.activeChainId) ?? project.chains[0]!;
    return {
      ...initial,
      ...activeChainState(project, active, deps, {}, normalizedChainCopy(active)),
      unreadableTexts,
      locale,
      projectFilePath: typeof saved.projectFilePath === 'string' ? saved.projectFilePath : undefined,
      // The unsaved mark outlives the run, so replacing the project still asks first.
      isDirty: saved.isDirty === true,
      previewOpen: storedFlag(saved.previewOpen),
      sidebarVisible: storedFlag(saved.sidebarVisible),
      bottomPanelOpen: storedFlag(saved.bottomPanelOpen),
      activeView: storedView(saved.activeView),
      activeHelpTopic:
        typeof saved.activeHelpTopic === 'string' ? saved.activeHelpTopic : initial.activeHelpTopic,
    };
  } catch (error) {
    console.error('The stored application state could not be restored:', error);
    onUnreadableProject();
    return initial;
  }
}
