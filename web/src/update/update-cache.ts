// The last good update-check result, kept in web storage for an hour so that restarts within
// the hour make no request.
import { appVersion } from '../platform';
import { isCachedUpdateResult, type CachedUpdateResult } from './update-result';

export const updateCacheKey = 'quorvel-update-check-cache';
export const updateCacheTtlMs = 3_600_000;

interface UpdateCheckCache {
  checkedAt: number;
  result: CachedUpdateResult;
}

/**
 * The stored result when it is at most an hour old and was made for this application version
 * (after an upgrade the stored answer would offer the version now installed). Anything
 * unreadable counts as nothing stored.
 */
export function readUpdateCache(now: number = Date.now()): CachedUpdateResult | undefined {
  try {
    const text = localStorage.getItem(updateCacheKey);
    if (text === null) return undefined;
    const stored = JSON.parse(text) as Partial<UpdateCheckCache> | null;
    if (typeof stored?.checkedAt !== 'number' || !Number.isFinite(stored.checkedAt)) return undefined;
    if (now - stored.checkedAt > updateCacheTtlMs) return undefined;
    return isCachedUpdateResult(stored.result, appVersion) ? stored.result : undefined;
  } catch {
    return undefined;
  }
}

/** Stores `result` as checked at `now`; throws when web storage refuses the write. */
export function writeUpdateCache(result: CachedUpdateResult, now: number = Date.now()): void {
  const entry: UpdateCheckCache = { checkedAt: now, result };
  localStorage.setItem(updateCacheKey, JSON.stringify(entry));
}
