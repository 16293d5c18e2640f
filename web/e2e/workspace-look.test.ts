import { mkdirSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Locator } from 'playwright-core';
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

describe('the workspace in the desktop window at its 800 × 600 default size', () => {
  it('keeps the fields readable and scrolls the table sideways to the delete buttons', async () => {
    const { page, context, errors } = await openWorkbench(browser, {}, { viewport: { width: 800, height: 600 } });
    const table = page.locator('[data-slot="chain-table"]');
    const viewport = page.locator('[data-slot="workspace"] [data-slot="scroll-area-viewport"]').first();
    const width = async (locator: Locator) => (await locator.boundingBox())!.width;

    for (const field of [page.getByLabel('Part', { exact: true }), page.getByLabel('Description', { exact: true })])
      for (const input of await field.all()) expect(await width(input)).toBeGreaterThanOrEqual(80);
    // Every number shows whole: no field's text is wider than the field.
    const cutNumbers = await table.locator('input[inputmode="decimal"]').evaluateAll((inputs) =>
      (inputs as HTMLInputElement[]).filter((input) => input.scrollWidth > input.clientWidth).map((input) => input.value),
    );
    expect(cutNumbers).toEqual([]);

    const deleteButtons = page.getByRole('button', { name: 'Delete row' });
    const pane = (await viewport.boundingBox())!;
    const firstDelete = deleteButtons.first();
    expect((await firstDelete.boundingBox())!.x).toBeGreaterThan(pane.x + pane.width);

    await page.mouse.move(pane.x + pane.width / 2, pane.y + pane.height / 2);
    // Turns of the wheel go on past the table's end, as a user's do.
    for (let turn = 0; turn < 10; turn++) {
      await page.mouse.wheel(150, 0);
      await page.waitForTimeout(50);
    }
    await expect.poll(async () => {
      const box = (await firstDelete.boundingBox())!;
      return box.x + box.width <= pane.x + pane.width;
    }).toBe(true);
    // The table scrolled inside its pane; nothing around it moved.
    expect((await viewport.boundingBox())!.x).toBe(pane.x);
    await firstDelete.click();
    await expect.poll(() => deleteButtons.count()).toBe(2);
    expect(errors).toEqual([]);
    await context.close();
  });
});
