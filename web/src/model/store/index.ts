// The page's single application store. Created once the core module has loaded (the import
// below awaits it), restoring the state that the previous run left in web storage.
import { useStore } from 'zustand';
import { core } from '../../core';
import { saveProjectFile, saveProjectFileAs } from '../project-file';
import { createAppStore } from './create';
import { closingLosesWork, type StorageKeeping, type StorageStatus } from './storage-keeping';
import { flushWhenPageLeaves } from './deferred-writes';
export { writesHandedOver } from './deferred-writes';
import type { AppState } from './types';

const appStore = createAppStore({
  deps: { core, files: { saveProjectFile, saveProjectFileAs }, now: () => new Date().toISOString() },
  deferWrites: true,
  tabs: window,
});
flushWhenPageLeaves(appStore.flushStorage);

/** Whether the start step has finished, and callbacks for when it does. */
export const appStoreStart = appStore.start;

/**
 * Subscribes a view to one value of the state, compared by identity; also carries the store's
 * own functions (`useAppStore.getState()`, `subscribe`, `persist`) for code outside React.
 */
export const useAppStore = Object.assign(
  <T>(selector: (state: AppState) => T): T => useStore(appStore.api, selector),
  appStore.api,
);

/** Whether web storage keeps the current project for the next start, and if not, why. */
export function useStorageKeeping<T>(selector: (keeping: StorageKeeping) => T): T {
  return useStore(appStore.keeping, selector);
}

/** The user's answers about the stored copy (another tab's copy, the older-copy notice). */
export const storedCopyChoices = appStore.choices;

/**
 * Writes what the page still holds to web storage, then tells whether closing now loses work
 * that is neither stored nor saved to a file.
 */
export function flushBeforeClosing(): { losesWork: boolean } {
  appStore.flushStorage();
  return { losesWork: closingLosesWork(appStore.keeping.getState().status, appStore.api.getState().isDirty) };
}

export type { StorageStatus, StorageKeeping };
export type { AppState, AppData, AppActions, ActiveView, LayoutMemory, SaveOutcome } from './types';
export { useSameList } from './same-list';
