// The Project Summary dialog in a small window: every column of its table can be brought into view.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Locator } from 'playwright-core';
import { launchBrowser } from './browser';
import { choose, layersSettled, openWorkbench } from './workbench';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

/**
 * The texts of the cells that the user sees now: a cell's centre lies in the window and nothing
 * (a clipping box, the dialog's edge, the page behind) covers it there.
 */
function cellsInView(cells: Locator): Promise<string[]> {
  return cells.evaluateAll((elements) =>
    elements
      .filter((cell) => {
        const box = cell.getBoundingClientRect();
        const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
        return hit !== null && cell.contains(hit);
      })
      .map((cell) => cell.textContent ?? ''),
  );
}

describe.each([
  { locale: 'en-US', theme: 'light', menu: ['File', 'Project Summary…'] },
  { locale: 'zh-CN', theme: 'dark', menu: ['文件', '项目汇总…'] },
] as const)('the Project Summary at 800 × 600 in $locale, $theme theme', ({ locale, theme, menu }) => {
  it('shows every column, the last ones after scrolling the table sideways', async () => {
    const state = { state: { locale }, version: 0 };
    const { page, context, errors } = await openWorkbench(
      browser,
      { theme, 'quorvel-app': JSON.stringify(state) },
      { viewport: { width: 800, height: 600 } },
    );
    await choose(page, menu[0], menu[1]);
    const table = page.locator('[data-slot="project-summary"] table');
    await table.waitFor();
    await layersSettled(page);
    const heads = table.locator('thead th');
    const labels = await heads.allTextContents();
    // Twelve columns in a window that holds about eight.
    expect(labels).toHaveLength(12);

    const seen = new Set(await cellsInView(heads));
    expect(seen.has(labels[0]!)).toBe(true);
    // Sideways wheel turns over the table, as a touchpad or Shift and the wheel give them.
    const box = (await table.boundingBox())!;
    await page.mouse.move(box.x + 40, box.y + 10);
    for (let turn = 0; turn < 8; turn += 1) {
      await page.mouse.wheel(200, 0);
      for (const label of await cellsInView(heads)) seen.add(label);
    }
    expect(labels.filter((label) => !seen.has(label))).toEqual([]);
    // The verdict itself, not only its column's head.
    expect(await cellsInView(table.locator('tbody td').last())).toEqual(['OK']);
    expect(errors).toEqual([]);
    await context.close();
  });
});
