// Undo and redo keys in Chromium, whose undo history is one for the whole page: they change the
// focused field's own typing and nothing else.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { withWorkbench } from './workbench';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

const field = (page: Page, label: string) => page.getByLabel(label, { exact: true });
const badge = (page: Page) => page.locator('[data-slot="results-summary"] [data-slot="outcome-badge"]');
const rowCount = (page: Page) => page.locator('tbody[data-row-id]').count();
const focusedLabel = (page: Page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    if (element === null || element === document.body) return 'nothing';
    const label = element instanceof HTMLInputElement ? element.labels?.[0]?.textContent : undefined;
    return element.getAttribute('aria-label') ?? label ?? element.tagName;
  });

/** Selects the field's text and types over it key by key, as a person does. */
async function typeOver(page: Page, label: string, text: string): Promise<void> {
  await field(page, label).click();
  await page.keyboard.press('Control+a');
  await page.keyboard.type(text);
}

/** What an undo could have changed, read from the screen. */
async function shown(page: Page) {
  return {
    targetCpk: await field(page, 'Target Cpk').inputValue(),
    upperLimit: await field(page, 'Upper Spec Limit').inputValue(),
    verdict: await badge(page).textContent(),
    rows: await rowCount(page),
    focused: await focusedLabel(page),
  };
}

const undoKeys = ['Control+z', 'Control+Shift+z', 'Control+y', 'Control+z'];

describe('undo and redo keys after typing Target Cpk 2', () => {
  it.each([
    { after: 'Tab', leave: (page: Page) => page.keyboard.press('Tab') },
    { after: 'a click outside any control', leave: (page: Page) => page.getByText('Analysis Result', { exact: true }).click() },
    {
      after: 'deleting a row with its button',
      leave: async (page: Page) => {
        const before = await rowCount(page);
        await page.getByLabel('Delete row', { exact: true }).first().click();
        await expect.poll(() => rowCount(page)).toBe(before - 1);
      },
    },
  ])('leave the left field as it is, after $after', ({ leave }) =>
    withWorkbench(browser, async ({ page }) => {
      await expect.poll(() => badge(page).textContent()).toBe('OK');
      await typeOver(page, 'Target Cpk', '2');
      await leave(page);
      const left = await shown(page);
      expect(left.targetCpk).toBe('2');
      expect(left.focused).not.toBe('Target Cpk');
      for (const key of undoKeys) {
        await page.keyboard.press(key);
        // The page's own reaction would come within a frame or two.
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
        expect(await shown(page), key).toEqual(left);
      }
    }),
  );

  it('undo and redo the focused field’s own typing, the verdict following, and stop where it began', () =>
    withWorkbench(browser, async ({ page }) => {
      await typeOver(page, 'Target Cpk', '2');
      await expect.poll(() => badge(page).textContent()).toBe('NOK');
      const inTarget: [key: string, targetCpk: string, verdict: string][] = [
        ['Control+z', '1.5', 'OK'],
        ['Control+Shift+z', '2', 'NOK'],
        ['Control+z', '1.5', 'OK'],
        ['Control+y', '2', 'NOK'],
      ];
      for (const [key, targetCpk, verdict] of inTarget) {
        await page.keyboard.press(key);
        await expect.poll(() => field(page, 'Target Cpk').inputValue(), { message: key }).toBe(targetCpk);
        await expect.poll(() => badge(page).textContent(), { message: key }).toBe(verdict);
      }

      // One key each time, one step of the browser's history whatever it joins.
      await typeOver(page, 'Upper Spec Limit', '5');
      await expect.poll(() => field(page, 'Upper Spec Limit').inputValue()).toBe('5');
      // The second Ctrl+Z would reach the typing in Target Cpk: it does nothing.
      for (const [key, upperLimit] of [['Control+z', '1'], ['Control+z', '1'], ['Control+y', '5']] as const) {
        await page.keyboard.press(key);
        await expect.poll(() => field(page, 'Upper Spec Limit').inputValue(), { message: key }).toBe(upperLimit);
        expect(await field(page, 'Target Cpk').inputValue(), key).toBe('2');
        expect(await focusedLabel(page), key).toBe('Upper Spec Limit');
      }
      expect(await badge(page).textContent()).toBe('NOK');
    }),
  );
});
