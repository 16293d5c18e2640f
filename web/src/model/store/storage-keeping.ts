// Whether the stored copy in web storage still follows the project. A write that fails (the
// storage is full or disabled) leaves an older copy, or none, for the next start: the frame
// warns for as long as that lasts, and the next write that works ends it.
import { createStore, type StoreApi } from 'zustand/vanilla';

export interface StorageKeeping {
  /** False from a failed write of the stored copy until a write works again. */
  kept: boolean;
}

export type StorageKeepingApi = StoreApi<StorageKeeping>;

export function createStorageKeeping(): StorageKeepingApi {
  return createStore<StorageKeeping>()(() => ({ kept: true }));
}

/** Records the outcome of one write of the stored copy. */
export function recordStorageWrite(keeping: StorageKeepingApi, written: boolean): void {
  if (keeping.getState().kept !== written) keeping.setState({ kept: written });
}
