import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { openWorkbench } from './workbench';
import { expectedFigures, shownFigures, storedActiveChain } from './workspace-figures';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

/** The accessible name of the focused control. */
const focused = (page: Page) =>
  page.evaluate(() => {
    const element = document.activeElement as HTMLElement | null;
    return element?.getAttribute('aria-label') ?? element?.textContent ?? '';
  });

async function tabThrough(page: Page, count: number): Promise<string[]> {
  const names: string[] = [];
  for (let i = 0; i < count; i += 1) {
    await page.keyboard.press('Tab');
    names.push(await focused(page));
  }
  return names;
}

const linearRow = ['No.', 'Linear dimension', 'Hole/Shaft tolerance', 'Part', 'Description'];
const linearValues = ['Nominal dimension', 'Dimension tolerance ±', 'Cp', 'Delete row'];

describe('the chain table without a mouse', () => {
  it('reaches every control of every row with Tab, in row order', async () => {
    const { page, context, errors } = await openWorkbench(browser);
    await page.getByLabel('Drag to reorder', { exact: true }).first().focus();
    const names = await tabThrough(page, 10 + 11 + 17);
    expect(names).toEqual([
      ...linearRow, 'Positive (+1), click to toggle', ...linearValues,
      'Drag to reorder', ...linearRow, 'Negative (−1), click to toggle', ...linearValues,
      'Drag to reorder', 'No.', 'Linear dimension', 'Hole/Shaft tolerance', 'Swap hole/shaft order',
      'Hole part', 'Hole description', 'Hole/shaft alignment: Float align',
      'Hole nominal', 'Hole tolerance ±', 'Hole Cp', 'Delete row',
      'Shaft part', 'Shaft description', 'Shaft nominal', 'Shaft tolerance ±', 'Shaft Cp',
    ]);
    expect(errors).toEqual([]);
    await context.close();
  });

  it('edits a row with keys alone', async () => {
    const { page, context, errors } = await openWorkbench(browser);
    const first = page.locator('tbody[data-row-id]').first();
    await first.getByLabel('Drag to reorder', { exact: true }).focus();
    // Tab to the shaft-and-hole type, switch with Enter.
    await tabThrough(page, 3);
    await page.keyboard.press('Enter');
    await expect.poll(async () => (await storedActiveChain(page)).chainRows[0]!.itemType).toBe('shaft-hole');
    // Swap with Space, then type the hole part and, in the alignment menu, choose Left with arrows.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Space');
    await page.keyboard.press('Tab');
    expect(await focused(page)).toBe('Shaft part');
    await page.keyboard.type('P-1');
    await tabThrough(page, 2);
    expect(await focused(page)).toBe('Hole/shaft alignment: Float align');
    await page.keyboard.press('Enter');
    // The menu opens with its first entry focused.
    await expect.poll(() => focused(page)).toBe('Float align');
    await page.keyboard.press('ArrowDown');
    await expect.poll(() => focused(page)).toBe('Left align');
    await page.keyboard.press('Enter');
    await expect.poll(() => focused(page)).toBe('Hole/shaft alignment: Left align');
    await page.keyboard.press('Tab');
    await page.keyboard.type('12.5');
    const row = (await storedActiveChain(page)).chainRows[0]!;
    expect(row).toMatchObject({ shaftHoleOrder: 'shaft-first', shaftPartCode: 'P-1', shaftHoleAlign: 'left', shaftNominal: 12.5 });
    const shown = await shownFigures(page);
    expect(shown).toEqual(await expectedFigures(page, true));

    // Delete the row with Enter on its button.
    for (let i = 0; i < 10 && (await focused(page)) !== 'Delete row'; i += 1) await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await expect.poll(async () => (await storedActiveChain(page)).chainRows.length).toBe(2);
    expect(errors).toEqual([]);
    await context.close();
  });
});
