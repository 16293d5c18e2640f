import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost, type FakeHost } from '../platform/host/fake-bridge';
import { checkForUpdates, unexpectedFailureMessage } from './check-for-updates';
import { readUpdateCache, updateCacheKey, updateCacheTtlMs, writeUpdateCache } from './update-cache';

const endpoints = {
  releaseManifestUrl: 'https://cdn.test/quorvel/latest.json',
  releaseApiUrl: 'https://api.test/api/quorvel/release',
  downloadPageUrl: 'https://www.test/quorvel#downloads',
};

const linuxManifest = (version: string, files: unknown[] = [{ url: 'https://dl.test/q.deb', label: 'Debian package', recommended: true }]) => ({
  version,
  releasedAt: '2026-07-01',
  platforms: [{ name: 'Linux', files }],
});

// Answers by address: a status and a body (an object is sent as JSON).
function serveByUrl(routes: Record<string, { status: number; body: unknown }>) {
  const fetchStub = vi.fn(async (url: string) => {
    const route = routes[url];
    if (!route) throw new TypeError('Failed to fetch');
    const body = typeof route.body === 'string' ? route.body : JSON.stringify(route.body);
    return new Response(body, { status: route.status });
  });
  vi.stubGlobal('fetch', fetchStub);
  return fetchStub;
}

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(navigator, 'platform', 'get').mockReturnValue('Linux x86_64');
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('update check results', () => {
  it('offers a newer version as the manifest writes it, with the platform download', async () => {
    serveByUrl({ [endpoints.releaseManifestUrl]: { status: 200, body: linuxManifest('v0.2.0') } });
    expect(await checkForUpdates({ endpoints })).toEqual({
      status: 'update-available',
      currentVersion: '0.1.0',
      remoteVersion: 'v0.2.0',
      releasedAt: '2026-07-01',
      downloadUrl: 'https://dl.test/q.deb',
      downloadLabel: 'Debian package',
    });
  });

  it.each(['0.1.0.9', '0.1', '0.1.0-beta'])('is up to date with %s', async (version) => {
    serveByUrl({ [endpoints.releaseManifestUrl]: { status: 200, body: linuxManifest(version) } });
    expect(await checkForUpdates({ endpoints })).toEqual({ status: 'up-to-date', currentVersion: '0.1.0', remoteVersion: version });
  });

  it.each([
    { name: 'an empty file list', files: [], url: endpoints.downloadPageUrl, label: endpoints.downloadPageUrl },
    { name: 'a file without a label', files: [{ url: 'https://dl.test/q.deb' }], url: 'https://dl.test/q.deb', label: endpoints.downloadPageUrl },
    { name: 'a script address', files: [{ url: 'javascript:alert(1)', label: 'Run me' }], url: endpoints.downloadPageUrl, label: 'Run me' },
    { name: 'a label that is no text', files: [{ url: 'https://dl.test/q.deb', label: { text: 'x' } }], url: 'https://dl.test/q.deb', label: endpoints.downloadPageUrl },
  ])('falls back to the download page for $name', async ({ files, url, label }) => {
    serveByUrl({ [endpoints.releaseManifestUrl]: { status: 200, body: linuxManifest('0.2.0', files) } });
    expect(await checkForUpdates({ endpoints })).toMatchObject({ downloadUrl: url, downloadLabel: label });
  });

  it.each([
    { name: 'the manifest and the API are both missing', routes: { [endpoints.releaseManifestUrl]: { status: 404, body: '' }, [endpoints.releaseApiUrl]: { status: 500, body: '' } }, message: 'Release manifest unavailable (404).' },
    { name: 'the manifest has the wrong shape', routes: { [endpoints.releaseManifestUrl]: { status: 200, body: { version: '1.0.0', platforms: [] } } }, message: 'Release manifest has an invalid shape.' },
    { name: 'the API answers something else', routes: { [endpoints.releaseManifestUrl]: { status: 503, body: '' }, [endpoints.releaseApiUrl]: { status: 200, body: [linuxManifest('1.0.0')] } }, message: 'Release API returned an invalid manifest.' },
    { name: 'the network fails', routes: {}, message: 'Failed to fetch' },
  ])('ends in an error when $name', async ({ routes, message }) => {
    serveByUrl(routes);
    expect(await checkForUpdates({ endpoints })).toEqual({ status: 'error', message });
  });

  it('uses the release API when the manifest is unavailable', async () => {
    serveByUrl({ [endpoints.releaseManifestUrl]: { status: 404, body: '' }, [endpoints.releaseApiUrl]: { status: 200, body: linuxManifest('0.3.0') } });
    expect(await checkForUpdates({ endpoints })).toMatchObject({ status: 'update-available', remoteVersion: '0.3.0' });
  });
});

describe('update check on the desktop', () => {
  let host: FakeHost;
  beforeEach(() => (host = installFakeHost()));
  afterEach(() => host.uninstall());

  const answer = (byUrl: Record<string, unknown>) =>
    host.handle('http_get_json', ({ url }) => {
      const value = byUrl[url as string];
      if (value === undefined || typeof value === 'string') throw value ?? 'NETWORK_ERROR';
      return value;
    });

  it('asks the release API once when the host cannot fetch the manifest', async () => {
    answer({ [endpoints.releaseManifestUrl]: 'NETWORK_TIMEOUT', [endpoints.releaseApiUrl]: linuxManifest('0.2.0') });
    expect(await checkForUpdates({ endpoints })).toMatchObject({ status: 'update-available', remoteVersion: '0.2.0' });
    expect(host.calls.map((call) => call.args.url)).toEqual([endpoints.releaseManifestUrl, endpoints.releaseApiUrl]);
  });

  it.each([
    { name: 'both host requests fail', api: 'HTTP_502', message: unexpectedFailureMessage },
    { name: 'the API record has the wrong shape', api: { version: 2 }, message: 'Release API returned an invalid manifest.' },
  ])('fails when $name', async ({ api, message }) => {
    answer({ [endpoints.releaseManifestUrl]: 'HTTP_404', [endpoints.releaseApiUrl]: api });
    expect(await checkForUpdates({ endpoints })).toEqual({ status: 'error', message });
  });

  it('goes on with a plain fetch when the host brings back no manifest', async () => {
    answer({ [endpoints.releaseManifestUrl]: { error: 'maintenance' } });
    const fetched = serveByUrl({ [endpoints.releaseManifestUrl]: { status: 200, body: linuxManifest('0.1.0') } });
    expect(await checkForUpdates({ endpoints })).toMatchObject({ status: 'up-to-date' });
    expect(fetched).toHaveBeenCalledWith(endpoints.releaseManifestUrl, { cache: 'no-store' });
    expect(host.calls).toHaveLength(1);
  });
});

describe('update check cache', () => {
  const upToDate = { status: 'up-to-date', currentVersion: '0.1.0', remoteVersion: '0.1.0' } as const;

  it('keeps a result for exactly one hour', () => {
    writeUpdateCache(upToDate, 1_000);
    expect(readUpdateCache(1_000 + updateCacheTtlMs)).toEqual(upToDate);
    expect(readUpdateCache(1_001 + updateCacheTtlMs)).toBeUndefined();
    expect(JSON.parse(localStorage.getItem(updateCacheKey)!)).toEqual({ checkedAt: 1_000, result: upToDate });
  });

  it.each([
    ['made for another version', JSON.stringify({ checkedAt: 0, result: { ...upToDate, currentVersion: '0.0.9' } })],
    ['an error result', JSON.stringify({ checkedAt: 0, result: { status: 'error', message: 'x' } })],
    ['a time that is no number', JSON.stringify({ checkedAt: '0', result: upToDate })],
    ['an update without its address', JSON.stringify({ checkedAt: 0, result: { ...upToDate, status: 'update-available' } })],
    ['broken JSON', '{"checkedAt": '],
    ['null', 'null'],
  ])('ignores an entry %s', (_, text) => {
    localStorage.setItem(updateCacheKey, text);
    expect(readUpdateCache(0)).toBeUndefined();
  });

  it('answers from the cache within the hour; a forced check asks and refreshes it', async () => {
    const fetched = serveByUrl({ [endpoints.releaseManifestUrl]: { status: 200, body: linuxManifest('0.1.0') } });
    await checkForUpdates({ endpoints });
    await checkForUpdates({ endpoints });
    expect(fetched).toHaveBeenCalledTimes(1);

    serveByUrl({ [endpoints.releaseManifestUrl]: { status: 200, body: linuxManifest('0.2.0') } });
    expect(await checkForUpdates({ endpoints, force: true })).toMatchObject({ status: 'update-available' });
    expect(await checkForUpdates({ endpoints })).toMatchObject({ status: 'update-available', remoteVersion: '0.2.0' });
  });

  it('asks again after an upgrade instead of offering the version now installed', async () => {
    const installedUpdate = { status: 'update-available', currentVersion: '0.0.9', remoteVersion: '0.1.0', downloadUrl: 'https://dl.test', downloadLabel: 'x' };
    localStorage.setItem(updateCacheKey, JSON.stringify({ checkedAt: Date.now(), result: installedUpdate }));
    const fetched = serveByUrl({ [endpoints.releaseManifestUrl]: { status: 200, body: linuxManifest('0.1.0') } });
    expect(await checkForUpdates({ endpoints })).toMatchObject({ status: 'up-to-date' });
    expect(fetched).toHaveBeenCalledTimes(1);
  });

  it('leaves the cache alone when a check fails', async () => {
    writeUpdateCache(upToDate, 5);
    serveByUrl({});
    expect(await checkForUpdates({ endpoints, force: true })).toMatchObject({ status: 'error' });
    expect(JSON.parse(localStorage.getItem(updateCacheKey)!).checkedAt).toBe(5);
  });

  it('keeps a good result when web storage refuses to store it', async () => {
    serveByUrl({ [endpoints.releaseManifestUrl]: { status: 200, body: linuxManifest('0.2.0') } });
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    });
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    expect(await checkForUpdates({ endpoints })).toMatchObject({ status: 'update-available', remoteVersion: '0.2.0' });
    expect(warn).toHaveBeenCalledTimes(1);
  });
});
