// Links of a help page in Chromium: web addresses open a new tab without opener or referrer,
// other addresses open in place.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser } from 'playwright-core';
import { launchBrowser } from './browser';
import { startDevServer } from './dev-server';

let browser: Browser;
let server: Awaited<ReturnType<typeof startDevServer>>;
beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), startDevServer()]);
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
});

describe('help page links', () => {
  it('opens a web address in a new tab that knows nothing of the page, a relative one in place', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const web = server.url('e2e/pages/update-check.html');
    await page.goto(`${server.url('e2e/pages/help-markdown.html')}?web=${encodeURIComponent(web)}&relative=update-check.html`);
    await page.locator('body[data-ready]').waitFor({ state: 'attached', timeout: 30_000 });

    const [tab] = await Promise.all([context.waitForEvent('page'), page.getByText('web page').click()]);
    await tab.waitForLoadState();
    expect(tab.url()).toBe(web);
    expect(await tab.evaluate(() => [window.opener, document.referrer])).toEqual([null, '']);
    expect(page.url()).toContain('help-markdown.html');

    await page.getByText('anchor').click();
    expect(new URL(page.url()).hash).toBe('#end');
    await Promise.all([page.waitForURL(/\/update-check\.html$/), page.getByText('relative page').click()]);
    expect(context.pages()).toHaveLength(2);
    await context.close();
  });
});
