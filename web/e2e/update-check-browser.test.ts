// The release-manifest fetch of a plain browser, in Chromium against servers on 127.0.0.1.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser, watchErrors } from './browser';
import { startDevServer } from './dev-server';
import { releaseManifest, startReleaseServer, type ReleaseRoute } from './release-server';

let browser: Browser;
let server: Awaited<ReturnType<typeof startDevServer>>;
let page: Page;
beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), startDevServer()]);
  page = await browser.newPage();
  await page.goto(server.url('e2e/pages/update-check.html'));
  await page.locator('body[data-ready]').waitFor({ state: 'attached', timeout: 30_000 });
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
});

async function fetchManifest(routes: Record<string, ReleaseRoute>, manifestPath = '/latest.json') {
  const release = await startReleaseServer(routes);
  try {
    const endpoints = { releaseManifestUrl: release.url(manifestPath), releaseApiUrl: release.url('/api') };
    const settled = await page.evaluate((e) => window.updateCheckTest!.fetchManifest(e), endpoints);
    return { settled, release };
  } finally {
    await release.close();
  }
}

interface Case {
  name: string;
  routes: Record<string, ReleaseRoute>;
  settled: { version: string } | { error: string };
}

describe('release manifest in a browser', () => {
  it.each<Case>([
    { name: 'a good manifest', routes: { '/latest.json': { body: releaseManifest('0.2.0') } }, settled: { version: '0.2.0' } },
    {
      name: 'the API record when the manifest is missing',
      routes: { '/latest.json': { status: 404, body: 'gone' }, '/api': { body: releaseManifest('0.3.0') } },
      settled: { version: '0.3.0' },
    },
    {
      name: "the manifest's status when both are unavailable",
      routes: { '/latest.json': { status: 404, body: 'gone' }, '/api': { status: 500, body: 'down' } },
      settled: { error: 'Release manifest unavailable (404).' },
    },
    {
      name: 'a manifest of the wrong shape',
      routes: { '/latest.json': { body: { version: '0.2.0', platforms: [] } } },
      settled: { error: 'Release manifest has an invalid shape.' },
    },
    {
      name: 'an API record of the wrong shape',
      routes: { '/latest.json': { status: 503, body: '' }, '/api': { body: [releaseManifest('0.2.0')] } },
      settled: { error: 'Release API returned an invalid manifest.' },
    },
  ])('settles with $name', async ({ routes, settled }) => {
    expect((await fetchManifest(routes)).settled).toEqual(settled);
  });

  it("fails with the browser's own message for a body that is not JSON", async () => {
    const { settled } = await fetchManifest({ '/latest.json': { body: '<html>maintenance</html>' } });
    expect(settled).toEqual({ error: expect.stringContaining('JSON') });
  });

  it("fails with the browser's own message when nothing answers", async () => {
    const errors = watchErrors(page);
    const release = await startReleaseServer({});
    const refused = release.url('/latest.json');
    await release.close();
    const settled = await page.evaluate(
      (url) => window.updateCheckTest!.fetchManifest({ releaseManifestUrl: url, releaseApiUrl: url }),
      refused,
    );
    expect(settled).toEqual({ error: 'Failed to fetch' });
    expect(errors.some((text) => text.includes(refused))).toBe(true);
  });

  it('asks the server every time, whatever the answer allows caching', async () => {
    const release = await startReleaseServer({
      '/latest.json': { body: releaseManifest('0.2.0'), headers: { 'Cache-Control': 'public, max-age=3600' } },
    });
    try {
      const endpoints = { releaseManifestUrl: release.url('/latest.json'), releaseApiUrl: release.url('/api') };
      for (let round = 0; round < 2; round += 1)
        expect(await page.evaluate((e) => window.updateCheckTest!.fetchManifest(e), endpoints)).toEqual({ version: '0.2.0' });
      expect(release.hits('/latest.json')).toBe(2);
    } finally {
      await release.close();
    }
  });
});
