// @vitest-environment jsdom
// The update check on the desktop path: the page's code behind a fake bridge whose
// http_get_json is the host's own, run through the probe program against servers on 127.0.0.1.
// The core module needs its binary handed over in Node before the store loads it.
import '../src/test/load-core-binary';
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { promisify } from 'node:util';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost, type FakeHost } from '../src/platform/host/fake-bridge';
import { checkForUpdates } from '../src/update';
import { checkForUpdatesFromMenu } from '../src/update/menu-check';
import { releaseManifest, startReleaseServer, type ReleaseServer } from './release-server';

const probe = resolve(process.cwd(), '../build/native/host/tests/http/http_get_json_probe');
// Short, so that a request that is never answered fails within the test.
const deadlineMs = 1_000;

let host: FakeHost;
let release: ReleaseServer | undefined;
const settledByHost: unknown[] = [];

beforeEach(() => {
  if (!existsSync(probe)) throw new Error(`${probe} is not built; run make build`);
  localStorage.clear();
  settledByHost.length = 0;
  host = installFakeHost();
  host.handle('http_get_json', async ({ url }) => {
    const { stdout } = await promisify(execFile)(probe, [String(url), String(deadlineMs)]);
    const settled = JSON.parse(stdout) as { ok: boolean; value?: unknown; error?: unknown };
    settledByHost.push(settled);
    if (!settled.ok) throw settled.error;
    return settled.value;
  });
});
afterEach(async () => {
  host.uninstall();
  await release?.close();
});

function endpointsOf(server: ReleaseServer, api = server.url('/api')) {
  return { releaseManifestUrl: server.url('/latest.json'), releaseApiUrl: api, downloadPageUrl: 'https://www.test/dl' };
}

describe('update check through the host', () => {
  it('uses a good API record after the manifest timed out', async () => {
    release = await startReleaseServer({ '/latest.json': { stall: true }, '/api': { body: releaseManifest('v0.2.0') } });
    const result = await checkForUpdates({ force: true, endpoints: endpointsOf(release) });
    expect(result).toMatchObject({ status: 'update-available', remoteVersion: 'v0.2.0' });
    expect(settledByHost).toEqual([{ ok: false, error: 'NETWORK_TIMEOUT' }, expect.objectContaining({ ok: true })]);
  });

  it('alerts an unexpected failure when the host gets neither the manifest nor the API record', async () => {
    release = await startReleaseServer({ '/latest.json': { status: 404, body: 'gone' } });
    const closed = await startReleaseServer({});
    const refusedApi = closed.url('/api');
    await closed.close();
    const alertUser = vi.fn();
    const offered = await checkForUpdatesFromMenu(alertUser, endpointsOf(release, refusedApi));
    expect(offered).toBeUndefined();
    expect(alertUser.mock.calls).toEqual([['Update check failed unexpectedly.']]);
    expect(settledByHost).toEqual([
      { ok: false, error: 'HTTP_404' },
      { ok: false, error: 'NETWORK_ERROR' },
    ]);
  });
});
