import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Locator, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { rowsOfParts, storedProject } from './stored-project';
import { dragSettled, openWorkbench } from './workbench';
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

/** A control the focus stopped at: its name, whether it is a field, and where it stands. */
interface Stop {
  name: string;
  field: boolean;
  box: { top: number; bottom: number; left: number; right: number };
}

const focusedStop = (page: Page): Promise<Stop> =>
  page.evaluate(() => {
    const element = document.activeElement as HTMLElement;
    const label = element instanceof HTMLInputElement ? element.labels?.[0]?.textContent : undefined;
    const { top, bottom, left, right } = element.getBoundingClientRect();
    return {
      name: (element.getAttribute('aria-label') ?? label ?? element.textContent ?? '').trim(),
      field: element instanceof HTMLInputElement,
      box: { top, bottom, left, right },
    };
  });

/** The `count` controls that the focus stops at from `first` on, pressing Tab between them. */
async function tabStops(page: Page, first: Locator, count: number): Promise<Stop[]> {
  await first.focus();
  const stops = [await focusedStop(page)];
  while (stops.length < count) {
    await page.keyboard.press('Tab');
    stops.push(await focusedStop(page));
  }
  return stops;
}

/**
 * The steps of Tab between fields that go against the reading order: to a field on a line above,
 * or to one left of the last on the same line. Buttons that stand beside several lines at once
 * (a row's handle, swap, alignment and delete) have no single line and are left out.
 */
function stepsBack(stops: Stop[]): string[] {
  const fields = stops.filter((stop) => stop.field);
  return fields.slice(1).flatMap((to, i) => {
    const from = fields[i]!;
    const sameLine = to.box.top < from.box.bottom && from.box.top < to.box.bottom;
    const forward = sameLine ? to.box.left >= from.box.right : to.box.top >= from.box.bottom;
    return forward ? [] : [`${from.name} → ${to.name}`];
  });
}

const gasketBox = 'Use gasket compression ratio to define spec limits';
const limits = ['Lower Spec Limit', 'Upper Spec Limit', 'Target Cpk', gasketBox];
const gasketPrefix = ['Gasket Nominal Thickness', 'Gasket Tolerance (±)'];
const compression = ['Min Compression %', 'Max Compression %'];
const pairHead = ['Drag to reorder', 'No.', 'Linear dimension', 'Hole/Shaft tolerance'];
const holeLine = ['Hole part', 'Hole description'];
const holeValues = ['Hole nominal', 'Hole tolerance ±', 'Hole Cp'];
const shaftValues = ['Shaft nominal', 'Shaft tolerance ±', 'Shaft Cp'];
// The alignment that a stored pair without one takes.
const alignment = 'Hole/shaft alignment: Right align';

describe('Tab in the order the controls are seen', () => {
  it.each([
    { name: 'the limits', viewport: { width: 800, height: 600 }, gasket: false, order: limits },
    {
      name: 'the gasket fields on two lines', viewport: { width: 800, height: 600 }, gasket: true,
      order: [...gasketPrefix, 'Target Cpk', ...compression, gasketBox],
    },
    {
      name: 'the gasket fields on one line', viewport: { width: 1920, height: 1080 }, gasket: true,
      order: [...gasketPrefix, ...compression, 'Target Cpk', gasketBox],
    },
  ])('goes through $name of the objective strip at $viewport.width px', async ({ viewport, gasket, order }) => {
    const { page, context, errors } = await openWorkbench(browser, {}, { viewport });
    if (gasket) await page.getByLabel(gasketBox).check();
    const stops = await tabStops(page, page.getByLabel(order[0]!, { exact: true }), order.length);
    expect(stops.map((stop) => stop.name)).toEqual(order);
    expect(stepsBack(stops)).toEqual([]);
    expect(errors).toEqual([]);
    await context.close();
  });

  it.each([
    {
      name: 'on four lines', viewport: { width: 800, height: 600 }, layout: 'stacked',
      order: [...pairHead, ...holeLine, 'Delete row', ...holeValues, 'Swap hole/shaft order', alignment, 'Shaft part', 'Shaft description', ...shaftValues],
    },
    {
      name: 'on two lines', viewport: { width: 1366, height: 768 }, layout: 'line',
      order: [...pairHead, 'Swap hole/shaft order', ...holeLine, alignment, ...holeValues, 'Delete row', 'Shaft part', 'Shaft description', ...shaftValues],
    },
  ])('goes through a shaft-and-hole row $name at $viewport.width px', async ({ viewport, layout, order }) => {
    const storage = storedProject('Tab', [{ id: '1', chainRows: rowsOfParts(['A', 'H1', 'B']) }]);
    const { page, context, errors } = await openWorkbench(browser, storage, { viewport });
    expect(await page.locator('[data-slot="chain-table"]').getAttribute('data-layout')).toBe(layout);
    const pair = page.locator('tbody[data-item-type="shaft-hole"]');
    const stops = await tabStops(page, pair.getByLabel('Drag to reorder', { exact: true }), order.length);
    expect(stops.map((stop) => stop.name)).toEqual(order);
    expect(stepsBack(stops)).toEqual([]);
    expect(errors).toEqual([]);
    await context.close();
  });
});

describe('moving a row with the keyboard', () => {
  // Ids in the form the page gives its rows: what a screen reader hears never names them.
  const rows = rowsOfParts(['A', 'B', 'C']).map((row, i) => ({ ...row, id: `3f9c2a7e-51b0-4d2e-9a6f-0c8e1d4b7a${i}0` }));
  it.each([
    {
      locale: 'en-US', handle: 'Drag to reorder', role: 'sortable row', instructions: /^To pick up a row, press Space or Enter/,
      said: ['Row 1 was picked up, in position 1 of 3.', 'Row 1 was moved to position 2.', 'Row 1 was dropped in position 2.'],
    },
    {
      locale: 'zh-CN', handle: '拖拽调整顺序', role: '可排序的行', instructions: /^要拿起一行，请在它的拖拽手柄上按空格键或回车键/,
      said: ['已拿起第 1 行，位于第 1 位，共 3 行。', '第 1 行已移到第 2 位。', '第 1 行已放到第 2 位。'],
    },
  ])('is told in $locale by row numbers and positions', async ({ locale, handle, role, instructions, said }) => {
    const storage = storedProject('Move', [{ id: '1', chainRows: rows }], { locale });
    const { page, context, errors } = await openWorkbench(browser, storage, { viewport: { width: 800, height: 600 } });
    const first = page.locator('tbody[data-row-id]').first().getByLabel(handle, { exact: true });
    expect(await first.getAttribute('aria-roledescription')).toBe(role);
    const described = await first.evaluate((element) => document.getElementById(element.getAttribute('aria-describedby')!)?.textContent);
    expect(described).toMatch(instructions);
    const liveRegion = page.locator('[id^="DndLiveRegion-"]');
    await first.focus();
    const heard: string[] = [];
    for (const [key, text] of [['Space', said[0]], ['ArrowDown', said[1]], ['Space', said[2]]] as const) {
      await page.keyboard.press(key);
      await expect.poll(() => liveRegion.textContent()).toBe(text);
      heard.push((await liveRegion.textContent()) ?? '');
      await dragSettled(page);
    }
    expect(heard.filter((text) => rows.some((row) => text.includes(row.id)))).toEqual([]);
    expect((await storedActiveChain(page)).chainRows.map((row) => row.partCode)).toEqual(['B', 'A', 'C']);
    expect(errors).toEqual([]);
    await context.close();
  });
});
