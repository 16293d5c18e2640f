import { afterAll, beforeAll, expect, it } from 'vitest';
import type { Browser } from 'playwright-core';
import { launchBrowser, pageUrl, watchErrors } from './browser';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

it('opens the built page with the core module loaded and no console error', async () => {
  const page = await browser.newPage();
  const errors = watchErrors(page);
  await page.goto(pageUrl());
  await page.locator('[data-core-ready]').waitFor({ state: 'attached', timeout: 20_000 });
  expect(await page.locator('[data-core-ready]').getAttribute('data-core-ready')).toBe('en-US');
  expect(errors).toEqual([]);
});
