// One update check: the cached answer when allowed, else the release manifest against the
// application's own version.
import { appVersion, productConfig } from '../platform';
import { pickDownloadFile } from './download-choice';
import { fetchReleaseManifest, type ReleaseEndpoints, type ReleaseManifest } from './release-manifest';
import { readUpdateCache, writeUpdateCache } from './update-cache';
import type { CachedUpdateResult, UpdateCheckResult } from './update-result';
import { compareVersions } from './version';

/** Shown when a check fails with something that is not an error object (the host's error texts). */
export const unexpectedFailureMessage = 'Update check failed unexpectedly.';

export interface UpdateCheckOptions {
  /** Skip the cache; the fresh result still replaces it. */
  force?: boolean;
  endpoints?: ReleaseEndpoints & { readonly downloadPageUrl: string };
}

/** Never fails: a failure becomes the "error" result, which is never cached. */
export async function checkForUpdates({
  force = false,
  endpoints = productConfig,
}: UpdateCheckOptions = {}): Promise<UpdateCheckResult> {
  if (!force) {
    const cached = readUpdateCache();
    if (cached) return cached;
  }
  let result: CachedUpdateResult;
  try {
    const manifest = await fetchReleaseManifest(endpoints);
    result = resultOf(manifest, endpoints.downloadPageUrl);
  } catch (error) {
    return { status: 'error', message: error instanceof Error ? error.message : unexpectedFailureMessage };
  }
  try {
    writeUpdateCache(result);
  } catch (error) {
    // A full or missing web storage only costs the next start a request.
    console.warn('Update check result not cached:', error);
  }
  return result;
}

function resultOf(manifest: ReleaseManifest, downloadPageUrl: string): CachedUpdateResult {
  const file = pickDownloadFile(manifest.platforms);
  if (!compareVersions(manifest.version, appVersion))
    return { status: 'up-to-date', currentVersion: appVersion, remoteVersion: manifest.version };
  return {
    status: 'update-available',
    currentVersion: appVersion,
    remoteVersion: manifest.version,
    ...(typeof manifest.releasedAt === 'string' ? { releasedAt: manifest.releasedAt } : {}),
    downloadUrl: webAddress(file?.url) ?? downloadPageUrl,
    downloadLabel: typeof file?.label === 'string' ? file.label : downloadPageUrl,
  };
}

// The download address comes from outside and is handed to the system or a new tab, so only a
// web address is taken; anything else leaves the download page in its place.
function webAddress(value: unknown): string | undefined {
  if (typeof value !== 'string') return undefined;
  try {
    const { protocol } = new URL(value);
    return protocol === 'https:' || protocol === 'http:' ? value : undefined;
  } catch {
    return undefined;
  }
}
