// Whether the stored copy in web storage still follows the project. A write that fails (the
// storage is full or disabled) leaves an older copy, or none, for the next start; a stored copy
// that could not be restored is held unchanged. The frame warns for as long as either lasts.
import { createStore, type StoreApi } from 'zustand/vanilla';

/** kept: the stored copy follows the project; full: the last write failed; held: see stored-copy-hold. */
export type StorageStatus = 'kept' | 'full' | 'held';

export interface StorageKeeping {
  status: StorageStatus;
}

export type StorageKeepingApi = StoreApi<StorageKeeping>;

export function createStorageKeeping(): StorageKeepingApi {
  return createStore<StorageKeeping>()(() => ({ status: 'kept' }));
}

/** Records the outcome of one write of the stored copy. */
export function recordStorageWrite(keeping: StorageKeepingApi, written: boolean): void {
  const status = written ? 'kept' : 'full';
  if (keeping.getState().status !== status) keeping.setState({ status });
}

/** Records the start and the end of a hold of the stored copy. */
export function recordStorageHold(keeping: StorageKeepingApi, held: boolean): void {
  keeping.setState({ status: held ? 'held' : 'kept' });
}
