// Whether the stored copy in web storage still follows the project. A write that fails (the
// storage is full or disabled) leaves an older copy, or none, for the next start; a stored copy
// that is held (see kept-stored-copy) is not written at all. The frame warns for as long as
// either lasts, and says once at start when the last run ended with its project not kept.
import { createStore, type StoreApi } from 'zustand/vanilla';
import type { HoldReason } from './kept-stored-copy';

/**
 * kept: the stored copy follows the project; full: the last write failed; held: the stored copy
 * could not be read and is kept; conflict: another tab wrote it over this tab's edits.
 */
export type StorageStatus = 'kept' | 'full' | 'held' | 'conflict';

export interface StorageKeeping {
  status: StorageStatus;
  /** The last run showed a project that was not kept: what started is older than that. */
  olderCopy: boolean;
}

export type StorageKeepingApi = StoreApi<StorageKeeping>;

export function createStorageKeeping(): StorageKeepingApi {
  return createStore<StorageKeeping>()(() => ({ status: 'kept', olderCopy: false }));
}

/** Records the outcome of one write of the stored copy. */
export function recordStorageWrite(keeping: StorageKeepingApi, written: boolean): void {
  const status = written ? 'kept' : 'full';
  if (keeping.getState().status !== status) keeping.setState({ status });
}

const heldStatus: Record<HoldReason, StorageStatus> = { unreadable: 'held', 'other-tab': 'conflict' };

/** Records the start (with its reason) and the end of a hold of the stored copy. */
export function recordStorageHold(keeping: StorageKeepingApi, reason: HoldReason | undefined): void {
  keeping.setState({ status: reason ? heldStatus[reason] : 'kept' });
}

/**
 * Whether closing now loses work: the stored copy does not follow the project and the project
 * holds changes that are in no file either.
 */
export function closingLosesWork(status: StorageStatus, isDirty: boolean): boolean {
  return status !== 'kept' && isDirty;
}
