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
    await page.locator('[data-chain-diagram] svg[role="img"]').waitFor();
    await page.screenshot({ path: `${shots}workspace-${locale}-${theme}.png` });
    // The drawing lies on white paper in both themes, the white of the plates under its texts.
    const paper = await page.locator('.quorvel-diagram-scroll').evaluate((pane) => getComputedStyle(pane).backgroundColor);
    expect(paper).toBe('rgb(255, 255, 255)');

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

describe('the workspace in the desktop window at its 800 × 600 default size', () => {
  it('lays each row on two lines inside the pane, in both languages and both themes', async () => {
    for (const { locale, theme } of looks) {
      const state = { state: { locale }, version: 0 };
      const { page, context, errors } = await openWorkbench(
        browser,
        { theme, 'quorvel-app': JSON.stringify(state) },
        { viewport: { width: 800, height: 600 } },
      );
      const table = page.locator('[data-slot="chain-table"]');
      await page.locator('[data-chain-diagram] svg[role="img"]').waitFor();
      expect(await table.getAttribute('data-layout')).toBe('stacked');
      await page.screenshot({ path: `${shots}workspace-800-${locale}-${theme}.png` });
      const pane = (await page.locator('#workspace').boundingBox())!;
      const right = await table.locator('tbody button, tbody input').evaluateAll((elements) =>
        Math.max(...elements.map((element) => element.getBoundingClientRect().right)),
      );
      expect(right).toBeLessThanOrEqual(pane.x + pane.width);
      // A deleted row leaves the others in place; the buttons are reachable without scrolling.
      const deleteButtons = table.getByRole('button', { name: locale === 'en-US' ? 'Delete row' : '删除行' });
      await deleteButtons.first().click();
      await expect.poll(() => deleteButtons.count()).toBe(2);
      expect(errors).toEqual([]);
      await context.close();
    }
  });
});
