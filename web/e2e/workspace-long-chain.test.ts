// A chain of 200 rows: the table mounts the rows near what is shown, and editing, Tab and
// keyboard reordering work across the rows it leaves unmounted.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { storedProject } from './stored-project';
import { openWorkbench, pressAndAwaitAnnouncement } from './workbench';
import { expectedFigures, shownFigures, storedActiveChain } from './workspace-figures';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

const rowCount = 200;
const rows = Array.from({ length: rowCount }, (_, i) => ({
  id: `r${i}`,
  no: i + 1,
  partCode: `P${i}`,
  nominalDim: 1 + (i % 5),
  dimTolerance: 0.05,
  direction: i % 2 ? -1 : 1,
}));
const storage = storedProject('Long', [{ id: 'c1', chainRows: rows }]);

const mountedIndexes = (page: Page) =>
  page.locator('tbody[data-row-id]').evaluateAll((bodies) => bodies.map((body) => Number((body as HTMLElement).dataset.index)));
const viewport = (page: Page) => page.locator('[data-slot="chain-table"]').locator('xpath=ancestor::*[@data-slot="scroll-area-viewport"][1]');
const scrollTableTo = (page: Page, share: number) =>
  viewport(page).evaluate((element, at) => {
    element.scrollTop = at * (element.scrollHeight - element.clientHeight);
  }, share);
const body = (page: Page, index: number) => page.locator(`tbody[data-index="${index}"]`);
const focusedRowIndex = (page: Page) =>
  page.evaluate(() => Number(document.activeElement?.closest<HTMLElement>('tbody[data-row-id]')?.dataset.index ?? -1));

describe('a long chain', () => {
  it('mounts the rows near what is shown, and the figures stay those of every row', async () => {
    const { page, context, errors } = await openWorkbench(browser, storage);
    await body(page, 0).waitFor();
    const atTop = await mountedIndexes(page);
    expect(atTop[0]).toBe(0);
    expect(atTop.length).toBeLessThan(60);
    await scrollTableTo(page, 1);
    await expect.poll(async () => (await mountedIndexes(page)).at(-1)).toBe(rowCount - 1);
    // The column titles stay at the top of the pane while the rows scroll under them.
    const head = (await page.locator('[data-slot="chain-table"] thead').boundingBox())!;
    expect(Math.abs(head.y - (await viewport(page).boundingBox())!.y)).toBeLessThanOrEqual(1);
    const firstShown = await page.evaluate((headBottom) => {
      const bodies = [...document.querySelectorAll<HTMLElement>('tbody[data-row-id]')];
      return bodies.find((b) => b.getBoundingClientRect().bottom > headBottom + 1)?.dataset.index;
    }, head.y + head.height);
    expect(Number(firstShown)).toBeGreaterThan(100);
    // A keystroke in the last row reaches the store and every figure.
    const tolerance = body(page, rowCount - 1).getByLabel('Dimension tolerance ±', { exact: true });
    await tolerance.click();
    await page.keyboard.press('End');
    await page.keyboard.type('5');
    await expect.poll(async () => (await storedActiveChain(page)).chainRows[rowCount - 1]!.dimTolerance).toBe(0.055);
    await expect.poll(() => shownFigures(page)).toEqual(await expectedFigures(page, true));
    expect(errors).toEqual([]);
    await context.close();
  });

  it('keeps the focused field while the table scrolls away, and Tab goes on to the next row', async () => {
    const { page, context, errors } = await openWorkbench(browser, storage);
    const field = body(page, 5).getByLabel('Description', { exact: true });
    await field.click();
    await scrollTableTo(page, 0.6);
    await expect.poll(async () => (await mountedIndexes(page)).some((i) => i > 100)).toBe(true);
    await page.keyboard.type('kept');
    await expect.poll(async () => (await storedActiveChain(page)).chainRows[5]!.description).toBe('kept');
    // From the delete button of the row at the end of what is mounted to the next row's handle.
    await scrollTableTo(page, 0);
    // Once the rows near the top are mounted again, the far ones are gone.
    await expect.poll(async () => (await mountedIndexes(page)).some((i) => i > 100)).toBe(false);
    // Found and focused in one step: the window may still move while the rows settle, and a row
    // read as mounted could be gone by a later call.
    const lastMounted = await page.evaluate(() => {
      const last = [...document.querySelectorAll<HTMLElement>('tbody[data-row-id]')].at(-1)!;
      last.querySelector<HTMLElement>('[aria-label="Delete row"]')!.focus();
      return Number(last.dataset.index);
    });
    await expect.poll(() => focusedRowIndex(page)).toBe(lastMounted);
    await page.keyboard.press('Tab');
    expect(await focusedRowIndex(page)).toBe(lastMounted + 1);
    await page.keyboard.press('Shift+Tab');
    expect(await focusedRowIndex(page)).toBe(lastMounted);
    expect(errors).toEqual([]);
    await context.close();
  });

  it('moves a row with the keyboard past the rows mounted when the move began', async () => {
    const { page, context, errors } = await openWorkbench(browser, storage);
    await body(page, 0).waitFor();
    const steps = (await mountedIndexes(page)).length + 5;
    const press = (key: string) => pressAndAwaitAnnouncement(page, key);
    await body(page, 0).getByLabel('Drag to reorder', { exact: true }).focus();
    await press('Space');
    for (let i = 0; i < steps; i += 1) await press('ArrowDown');
    await press('Space');
    await expect.poll(async () => (await storedActiveChain(page)).chainRows.findIndex((row) => row.id === 'r0')).toBe(steps);
    expect((await storedActiveChain(page)).chainRows).toHaveLength(rowCount);
    expect(errors).toEqual([]);
    await context.close();
  });
});

describe('the diagram of a long chain', () => {
  it('is drawn at a readable scale and scrolls, rather than fitted whole under a pixel a row', async () => {
    const { page, context, errors } = await openWorkbench(browser, storage, { viewport: { width: 1400, height: 900 } });
    const scroller = page.locator('[data-chain-diagram="true"]');
    const block = scroller.locator('svg[role="img"] text', { hasText: /^P0=/ });
    await block.waitFor();
    // The first block's label stands at least 6 px high, and the box scrolls down the drawing only.
    expect((await block.boundingBox())!.height).toBeGreaterThanOrEqual(6);
    const overflow = await scroller.evaluate((box) => [box.scrollWidth - box.clientWidth, box.scrollHeight - box.clientHeight]);
    expect(overflow[0]).toBe(0);
    expect(overflow[1]).toBeGreaterThan(1000);
    // Scrolled to its end, the accumulated sum is there to read.
    await scroller.evaluate((box) => box.scrollTo(0, box.scrollHeight));
    await expect.poll(async () => (await scroller.locator('text', { hasText: /^Σ = / }).boundingBox())?.height ?? 0).toBeGreaterThanOrEqual(6);
    expect(errors).toEqual([]);
    await context.close();
  });
});

describe('the results panel of a long chain', () => {
  // Every seventh part code long enough to wrap over several lines: the entries differ in height.
  const varied = rows.map((row, i) => (i % 7 === 3 ? { ...row, partCode: `P${i}-${'W'.repeat(60)}` } : row));
  const variedStorage = storedProject('Long', [{ id: 'c1', chainRows: varied }]);
  const panelViewport = (page: Page) =>
    page.locator('[data-slot="chain-item-list"]').locator('xpath=ancestor::*[@data-slot="scroll-area-viewport"][1]');
  const scrollPanelTo = (page: Page, share: number) =>
    panelViewport(page).evaluate((element, at) => {
      element.scrollTop = at * (element.scrollHeight - element.clientHeight);
    }, share);
  /** The mounted entries in document order, and whether they cover the part of the list that is shown. */
  const listState = (page: Page) =>
    page.evaluate(() => {
      const list = document.querySelector<HTMLElement>('[data-slot="chain-item-list"]')!;
      const viewport = list.closest('[data-slot="scroll-area-viewport"]')!.getBoundingClientRect();
      const entries = [...list.querySelectorAll<HTMLElement>('[data-slot="chain-item"]')];
      const boxes = entries.map((entry) => entry.getBoundingClientRect());
      const listBox = list.getBoundingClientRect();
      const shownTop = Math.max(viewport.top, listBox.top);
      const shownBottom = Math.min(viewport.bottom, listBox.bottom);
      return {
        indexes: entries.map((entry) => Number(entry.dataset.index)),
        places: entries.map((entry) => [entry.getAttribute('aria-posinset'), entry.getAttribute('aria-setsize')].join('/')),
        titles: entries.map((entry) => entry.querySelector('[data-part="title"]')!.textContent),
        // Entries 6 px apart, each below the one before.
        spacings: boxes.slice(1).map((box, i) => Math.round(box.top - boxes[i]!.bottom)),
        covered: shownBottom <= shownTop || (boxes[0]!.top <= shownTop + 0.5 && boxes.at(-1)!.bottom >= shownBottom - 0.5),
      };
    });
  const expectWindowAt = async (page: Page, share: number) => {
    await scrollPanelTo(page, share);
    // Settled once the entries mounted for this place have been measured.
    await expect.poll(async () => (await listState(page)).covered, { message: `covered at ${share}` }).toBe(true);
    const state = await listState(page);
    expect(state.indexes.length).toBeLessThan(60);
    const first = state.indexes[0]!;
    expect(state.indexes).toEqual(state.indexes.map((_, i) => first + i));
    expect(state.places).toEqual(state.indexes.map((index) => `${index + 1}/${rowCount}`));
    expect(state.titles).toEqual(state.indexes.map((index) => `${varied[index]!.partCode} · Unnamed`));
    expect(new Set(state.spacings)).toEqual(new Set([6]));
    return state;
  };

  it('mounts the entries near the shown part of the panel, in order, and scrolling shows later ones', async () => {
    const { page, context, errors } = await openWorkbench(browser, variedStorage, { viewport: { width: 1400, height: 900 } });
    await page.locator('[data-slot="chain-item"]').first().waitFor();
    expect((await expectWindowAt(page, 0)).indexes[0]).toBe(0);
    const middle = await expectWindowAt(page, 0.5);
    expect(middle.indexes[0]).toBeGreaterThan(60);
    expect(middle.indexes.at(-1)).toBeLessThan(rowCount - 30);
    expect((await expectWindowAt(page, 1)).indexes.at(-1)).toBe(rowCount - 1);
    // Back at the top, after every entry has been measured on the way.
    expect((await expectWindowAt(page, 0)).indexes[0]).toBe(0);

    // An entry that grows while it is shown pushes the next ones down instead of covering them.
    const partCode = body(page, 1).getByLabel('Part', { exact: true });
    await partCode.fill(`grown-${'G'.repeat(120)}`);
    await expect.poll(async () => (await listState(page)).titles[1]).toBe(`grown-${'G'.repeat(120)} · Unnamed`);
    await expect.poll(async () => new Set((await listState(page)).spacings)).toEqual(new Set([6]));
    expect(errors).toEqual([]);
    await context.close();
  });
});
