// The release record that the maker publishes, and how the page fetches it: through the host on
// the desktop (with the release API as a fallback), by a plain fetch in a browser.
import { httpGetJson, isDesktopShell, productConfig } from '../platform';

export type PlatformName = 'Windows' | 'macOS' | 'Linux';

export interface ReleaseFile {
  url?: unknown;
  label?: unknown;
  recommended?: unknown;
}

export interface ReleasePlatform {
  name?: unknown;
  files?: unknown;
}

/** Only `version` and a non-empty `platforms` list are checked; the rest is read with care. */
export interface ReleaseManifest {
  version: string;
  releasedAt?: unknown;
  platforms: unknown[];
}

export interface ReleaseEndpoints {
  readonly releaseManifestUrl: string;
  readonly releaseApiUrl: string;
}

export const invalidApiManifestMessage = 'Release API returned an invalid manifest.';
export const invalidManifestShapeMessage = 'Release manifest has an invalid shape.';

export function manifestUnavailableMessage(status: number): string {
  return `Release manifest unavailable (${status}).`;
}

export function isReleaseManifest(value: unknown): value is ReleaseManifest {
  if (typeof value !== 'object' || value === null) return false;
  const record = value as Record<string, unknown>;
  return typeof record.version === 'string' && Array.isArray(record.platforms) && record.platforms.length > 0;
}

/**
 * The latest release record. Fails with one of the texts above, the platform's own error (a
 * network failure, a body that is not JSON), or on the desktop with the host's error text when
 * both the manifest and the release API fail.
 */
export async function fetchReleaseManifest(
  endpoints: ReleaseEndpoints = productConfig,
): Promise<ReleaseManifest> {
  if (isDesktopShell()) {
    let hosted: unknown;
    try {
      hosted = await httpGetJson(endpoints.releaseManifestUrl);
    } catch {
      const fromApi = await httpGetJson(endpoints.releaseApiUrl);
      if (isReleaseManifest(fromApi)) return fromApi;
      throw new Error(invalidApiManifestMessage);
    }
    if (isReleaseManifest(hosted)) return hosted;
    // The host reached the manifest but got something else: the plain fetch gets its chance.
  }
  return fetchWithoutHost(endpoints);
}

async function fetchWithoutHost(endpoints: ReleaseEndpoints): Promise<ReleaseManifest> {
  const manifest = await fetchBypassingCache(endpoints.releaseManifestUrl);
  if (manifest.ok) {
    const body: unknown = await manifest.json();
    if (isReleaseManifest(body)) return body;
    throw new Error(invalidManifestShapeMessage);
  }
  const api = await fetchBypassingCache(endpoints.releaseApiUrl);
  if (!api.ok) throw new Error(manifestUnavailableMessage(manifest.status));
  const body: unknown = await api.json();
  if (isReleaseManifest(body)) return body;
  throw new Error(invalidApiManifestMessage);
}

function fetchBypassingCache(url: string): Promise<Response> {
  return fetch(url, { cache: 'no-store' });
}
