// Reordering rows with the mouse where each row is laid on two lines and the pane holds only a few:
// the row lands where the pointer is when the button is released, and the pane scrolls only while
// the pointer is held at its edge.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { rowsOfParts, storedProject } from './stored-project';
import { openWorkbench } from './workbench';
import { storedActiveChain } from './workspace-figures';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

// Seven rows, one a pair: more than the pane shows at once.
const seven = ['A', 'B', 'C', 'D', 'E', 'H1', 'F'];
const chainOf = (parts: string[]) => storedProject('Drag', [{ id: '1', chainRows: rowsOfParts(parts) }]);

const rowBody = (page: Page, index: number) => page.locator('tbody[data-row-id]').nth(index);
const handle = (page: Page, index: number) => rowBody(page, index).getByLabel('Drag to reorder', { exact: true });
const viewport = (page: Page) =>
  page.locator('[data-slot="chain-table"]').locator('xpath=ancestor::*[@data-slot="scroll-area-viewport"][1]');
const order = async (page: Page) => (await storedActiveChain(page)).chainRows.map((row) => row.partCode);

/** The centre of a row where it is laid out, leaving out the shift a drag in progress gives it. */
const restingCentre = (page: Page, index: number) =>
  rowBody(page, index).evaluate((body) => {
    const box = body.getBoundingClientRect();
    const shift = new DOMMatrixReadOnly(getComputedStyle(body).transform === 'none' ? undefined : getComputedStyle(body).transform);
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 - shift.m42 };
  });

/**
 * Keeps the pointer where it is for as long as a person takes to aim before releasing, counted in
 * the page's frames. Nothing may change meanwhile, so a longer hold can never fail a sound page.
 */
const holdStill = (page: Page) =>
  page.evaluate(
    () =>
      new Promise<void>((resolve) => {
        let frames = 0;
        const next = () => (++frames >= 30 ? resolve() : requestAnimationFrame(next));
        requestAnimationFrame(next);
      }),
  );

const scrollOf = (page: Page) => viewport(page).evaluate((element) => ({ top: element.scrollTop, height: element.scrollHeight }));

async function pickUp(page: Page, index: number): Promise<{ x: number; y: number }> {
  const box = (await handle(page, index).boundingBox())!;
  const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  // Past the 6 px that start a drag.
  await page.mouse.move(at.x, at.y + 10, { steps: 5 });
  return at;
}

describe('dragging a row in the two-line table', () => {
  it.each([
    { name: 'the first row onto the third', viewport: { width: 1024, height: 768 }, parts: seven, from: 0, onto: 2, result: ['B', 'C', 'A', 'D', 'E', 'H1', 'F'] },
    {
      name: 'the pair from fifth onto the second', viewport: { width: 1024, height: 1100 },
      parts: ['B', 'C', 'D', 'E', 'H1', 'F', 'A'], from: 4, onto: 1, result: ['B', 'H1', 'C', 'D', 'E', 'F', 'A'],
    },
  ])('lands $name, where the pointer is released', async ({ viewport: size, parts, from, onto, result }) => {
    const { page, context, errors } = await openWorkbench(browser, chainOf(parts), { viewport: size });
    expect(await page.locator('[data-slot="chain-table"]').getAttribute('data-layout')).toBe('stacked');
    const before = await scrollOf(page);
    const target = await restingCentre(page, onto);
    const start = await pickUp(page, from);
    await page.mouse.move(start.x, target.y, { steps: 20 });
    // Over a row, away from the pane's edge: the pane holds still under the pointer.
    await holdStill(page);
    expect(await scrollOf(page)).toEqual(before);
    await page.mouse.up();
    await expect.poll(() => order(page)).toEqual(result);
    expect(errors).toEqual([]);
    await context.close();
  });

  it('scrolls the pane while the pointer is held at its edge, and lands on the row it is then released over', async () => {
    const { page, context, errors } = await openWorkbench(browser, chainOf(seven), { viewport: { width: 1024, height: 768 } });
    const pane = (await viewport(page).boundingBox())!;
    const contentHeight = (await scrollOf(page)).height;
    const last = seven.length - 1;
    const start = await pickUp(page, 0);
    // Held inside the band along the bottom edge until the pane has scrolled to its end.
    await page.mouse.move(start.x, pane.y + pane.height - 6, { steps: 10 });
    const end = Math.floor(contentHeight - pane.height);
    await expect.poll(async () => (await scrollOf(page)).top >= end).toBe(true);
    // There it stops: the dragged row does not stretch the table for the pane to scroll on.
    await holdStill(page);
    expect((await scrollOf(page)).height).toBe(contentHeight);
    const target = await restingCentre(page, last);
    await page.mouse.move(start.x, target.y, { steps: 5 });
    await page.mouse.up();
    await expect.poll(() => order(page)).toEqual(['B', 'C', 'D', 'E', 'H1', 'F', 'A']);
    expect(errors).toEqual([]);
    await context.close();
  });
});
