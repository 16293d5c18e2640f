// The update check and the About dialog of the built page in Chromium.
import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser } from 'playwright-core';
import { currentRelease, launchBrowser } from './browser';
import { productConfig } from '../src/platform/product-config';
import { choose, layersSettled, menuItem, menuTrigger, openWorkbench } from './workbench';

const shots = resolve(process.cwd(), 'test-results/help');
let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
  mkdirSync(shots, { recursive: true });
});
afterAll(async () => {
  await browser?.close();
});

const newer = {
  version: 'v0.2.0',
  releasedAt: '2026-07-01',
  platforms: [
    { name: 'Windows', files: [{ url: 'https://dl.test/quorvel-0.2.0.msi', label: 'Windows installer', recommended: true }] },
    { name: 'Linux', files: [{ url: 'https://dl.test/quorvel_0.2.0_amd64.deb', label: 'Debian package (x86-64)', recommended: true }] },
  ],
};
const dialogContent = '[data-slot="dialog-content"]';

describe('update check and About', () => {
  it('offers a newer release at start-up', async () => {
    const { page, context, errors } = await openWorkbench(browser, {}, { release: newer });
    const dialog = page.locator(dialogContent);
    await dialog.waitFor();
    expect(await dialog.innerText()).toMatch(
      /Update available\s+You are on 0\.1\.0\. The latest version is v0\.2\.0\.\s+Debian package \(x86-64\)\s+Released 7\/1\/2026/,
    );
    await page.screenshot({ path: `${shots}/update-dialog.en.png` });
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await dialog.waitFor({ state: 'detached' });
    expect(errors).toEqual([]);
    await context.close();
  });

  it('tells the user from the Help menu that the page is up to date', async () => {
    const { page, context, alerts } = await openWorkbench(browser);
    await choose(page, 'Help', 'Check for Updates');
    await expect.poll(() => alerts).toEqual(['You are up to date (0.1.0).']);
    await context.close();
  });

  it('says that it is checking while the release manifest is slow to come', async () => {
    const { page, context, alerts } = await openWorkbench(browser);
    let answer!: () => void;
    const answered = new Promise<void>((resolve) => (answer = resolve));
    await context.route(productConfig.releaseManifestUrl, async (route) => {
      await answered;
      await route.fulfill({ json: currentRelease, headers: { 'Access-Control-Allow-Origin': '*' } });
    });
    await choose(page, 'Help', 'Check for Updates');
    const status = page.locator('[data-slot="menubar-status"]');
    await expect.poll(() => status.textContent()).toBe('Checking for Updates…');
    // The menu's entry says so too, and cannot start a second check.
    await menuTrigger(page, 'Help').click();
    expect(await menuItem(page, 'Checking for Updates…').getAttribute('aria-disabled')).toBe('true');
    await layersSettled(page);
    await page.keyboard.press('Escape');
    answer();
    await expect.poll(() => alerts).toEqual(['You are up to date (0.1.0).']);
    await expect.poll(() => status.textContent()).toBe('');
    await context.close();
  });

  it('shows the authors joined as each language writes a list', async () => {
    const { page, context, errors } = await openWorkbench(browser);
    const rows = () =>
      page.locator(`${dialogContent} dl > div`).evaluateAll((divs) => divs.map((div) => (div as HTMLElement).innerText.split('\n')));

    await choose(page, 'Help', 'About');
    expect(await rows()).toEqual([
      ['Authors', 'Lena Brandt, Kai Morita, and Ines Valdés'],
      ['Version', '0.1.0'],
      ['Date', '2026-06-26'],
    ]);
    await page.screenshot({ path: `${shots}/about-dialog.en.png` });
    await page.locator(dialogContent).getByRole('button', { name: 'OK' }).click();
    await page.locator(dialogContent).waitFor({ state: 'detached' });

    await menuTrigger(page, 'View').click();
    await menuItem(page, 'Language').focus();
    await page.keyboard.press('ArrowRight');
    await menuItem(page, 'Chinese').click();
    await choose(page, '帮助', '关于');
    expect(await rows()).toEqual([
      ['作者', 'Lena Brandt、Kai Morita和Ines Valdés'],
      ['版本', '0.1.0'],
      ['日期', '2026-06-26'],
    ]);
    await page.screenshot({ path: `${shots}/about-dialog.zh.png` });
    expect(errors).toEqual([]);
    await context.close();
  });
});
