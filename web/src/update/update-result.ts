// What an update check ends in; the two good forms are also what the cache holds.

export interface UpdateAvailable {
  status: 'update-available';
  currentVersion: string;
  /** As the manifest writes it, a leading "v" kept. */
  remoteVersion: string;
  /** As the manifest writes it; absent when the manifest gives no text. */
  releasedAt?: string;
  downloadUrl: string;
  downloadLabel: string;
}

interface UpToDate {
  status: 'up-to-date';
  currentVersion: string;
  remoteVersion: string;
}

interface UpdateCheckFailed {
  status: 'error';
  message: string;
}

export type UpdateCheckResult = UpdateAvailable | UpToDate | UpdateCheckFailed;
export type CachedUpdateResult = UpdateAvailable | UpToDate;

/** A good result of the stated version, every field of the right type (web storage may hold anything). */
export function isCachedUpdateResult(value: unknown, currentVersion: string): value is CachedUpdateResult {
  if (typeof value !== 'object' || value === null) return false;
  const result = value as Record<string, unknown>;
  if (result.currentVersion !== currentVersion || typeof result.remoteVersion !== 'string') return false;
  if (result.status === 'up-to-date') return true;
  return (
    result.status === 'update-available' &&
    typeof result.downloadUrl === 'string' &&
    typeof result.downloadLabel === 'string' &&
    (result.releasedAt === undefined || typeof result.releasedAt === 'string')
  );
}
