import { mkdirSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser } from 'playwright-core';
import { launchBrowser } from './browser';
import { openWorkbench } from './workbench';

let browser: Browser;
const shots = new URL('../test-results/', import.meta.url).pathname;
beforeAll(async () => {
  browser = await launchBrowser();
  mkdirSync(shots, { recursive: true });
});
afterAll(async () => {
  await browser?.close();
});

const looks = [
  { locale: 'en-US', theme: 'light', weekdays: ['Su', 'Mo'] },
  { locale: 'en-US', theme: 'dark', weekdays: ['Su', 'Mo'] },
  { locale: 'zh-CN', theme: 'light', weekdays: ['一', '二'] },
  { locale: 'zh-CN', theme: 'dark', weekdays: ['一', '二'] },
] as const;

describe('the workspace with the seed chain', () => {
  it.each(looks)('in $locale, $theme: fits its pane, and the calendar starts the week as the language does', async ({ locale, theme, weekdays }) => {
    const state = { state: { locale }, version: 0 };
    const { page, context, errors } = await openWorkbench(browser, { theme, 'quorvel-app': JSON.stringify(state) });
    await page.locator('[data-chain-diagram] svg').waitFor();
    await page.screenshot({ path: `${shots}workspace-${locale}-${theme}.png` });

    // Nothing of the table spills out of its pane sideways.
    const spill = await page.evaluate(() => {
      const table = document.querySelector('[data-slot="chain-table"]')!.getBoundingClientRect();
      const pane = document.getElementById('workspace')!.getBoundingClientRect();
      return table.right - pane.right;
    });
    expect(spill).toBeLessThanOrEqual(0);

    await page.locator('[data-slot="workspace"] button[aria-haspopup="dialog"]').click();
    await page.locator('#hdr-date').click();
    const calendar = page.locator('[data-slot="popover-content"] [data-slot="calendar"]');
    await calendar.waitFor();
    const heads = await calendar.locator('thead th').allTextContents();
    expect(heads.slice(0, 2)).toEqual(weekdays);
    await page.screenshot({ path: `${shots}header-dialog-${locale}-${theme}.png` });
    expect(errors).toEqual([]);
    await context.close();
  });
});
