// What a user sees of the workspace and the results at the window sizes people use: every column
// of a row inside its pane, numbers that never vanish or run out of their panel, chart labels
// that can be read, and the focus where the next keystroke belongs.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Locator, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { rowsOfParts, storedProject } from './stored-project';
import { openWorkbench, typeAndLeave, withWorkbench, type Workbench } from './workbench';
import { storedActiveChain } from './workspace-figures';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

const rows = (page: Page) => page.locator('tbody[data-row-id]');
const control = (scope: Page | Locator, label: string) => scope.getByLabel(label, { exact: true });
const tableViewport = (page: Page) =>
  page.locator('[data-slot="chain-table"]').locator('xpath=ancestor::*[@data-slot="scroll-area-viewport"][1]');
const results = (page: Page) => page.locator('[data-slot="results-summary"]');
const overlaps = (a: Box, b: Box) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

const withWorkbenchAt = (viewport: { width: number; height: number }, test: (bench: Workbench) => Promise<void>) =>
  withWorkbench(browser, test, { viewport });

describe('the chain table in its pane', () => {
  it.each([
    { width: 800, height: 600, layout: 'stacked' },
    { width: 1024, height: 768, layout: 'stacked' },
    { width: 1400, height: 900, layout: 'line' },
  ])('at $width × $height shows every control of every row inside the pane', ({ width, height, layout }) =>
    withWorkbenchAt({ width, height }, async ({ page }) => {
      const table = page.locator('[data-slot="chain-table"]');
      await rows(page).first().waitFor();
      expect(await table.getAttribute('data-layout')).toBe(layout);
      const pane = (await tableViewport(page).boundingBox())!;
      const outside = await table.locator('tbody input, tbody button').evaluateAll(
        (elements, box) =>
          elements
            .map((element) => ({ label: element.getAttribute('aria-label'), rect: element.getBoundingClientRect() }))
            .filter(({ rect }) => rect.left < box.x - 0.5 || rect.right > box.x + box.width + 0.5)
            .map(({ label }) => label),
        pane,
      );
      expect(outside).toEqual([]);
      // Nothing to scroll sideways to, and no number cut short by its field.
      expect(await tableViewport(page).evaluate((element) => element.scrollWidth - element.clientWidth)).toBeLessThanOrEqual(0);
      const cutNumbers = await table.locator('input[inputmode="decimal"]').evaluateAll((inputs) =>
        (inputs as HTMLInputElement[]).filter((input) => input.scrollWidth > input.clientWidth).map((input) => input.value),
      );
      expect(cutNumbers).toEqual([]);
      // Wide enough for longer values than the seed's too.
      const nominal = control(rows(page).first(), 'Nominal dimension');
      await nominal.fill('-123.4567');
      expect(await nominal.evaluate((input) => input.scrollWidth <= input.clientWidth)).toBe(true);
    }),
  );

  it('shows a description cut by its field whole under the pointer', () =>
    withWorkbenchAt({ width: 800, height: 600 }, async ({ page }) => {
      const description = control(rows(page).first(), 'Description');
      const text = await description.inputValue();
      expect(await description.evaluate((input) => input.scrollWidth > input.clientWidth)).toBe(true);
      await description.hover();
      await expect.poll(() => page.locator('[data-slot="tooltip-content"][data-full-text]').first().textContent()).toBe(text);
    }),
  );
});

describe("a pair's part codes", () => {
  it.each([
    { locale: 'en-US', labels: ['Hole part', 'Shaft part'], description: 'Hole description' },
    { locale: 'zh-CN', labels: ['孔零件', '轴零件'], description: '孔描述' },
  ])('show eight characters whole on one line at 1366 × 768 ($locale)', async ({ locale, labels, description }) => {
    const pair = {
      id: 'P', no: 1, itemType: 'shaft-hole', partCode: 'CVR-2001', shaftPartCode: 'SHF-4402',
      description: 'Cover bore', shaftDescription: 'Shaft', holeNominal: 20, holeTolerance: 0.02, shaftNominal: 19.98, shaftTolerance: 0.02,
    };
    const storage = storedProject('Parts', [{ id: '1', chainRows: [pair, ...rowsOfParts(['B'])] }], { locale });
    const { page, context, errors } = await openWorkbench(browser, storage, { viewport: { width: 1366, height: 768 } });
    expect(await page.locator('[data-slot="chain-table"]').getAttribute('data-layout')).toBe('line');
    const fields = labels.map((label) => control(page, label));
    const shown = await Promise.all(
      fields.map((field) => field.evaluate((input: HTMLInputElement) => ({ value: input.value, cut: input.scrollWidth > input.clientWidth }))),
    );
    expect(shown).toEqual([
      { value: 'CVR-2001', cut: false },
      { value: 'SHF-4402', cut: false },
    ]);
    // The room comes from the description, which keeps room for a few words.
    expect((await control(page, description).boundingBox())!.width).toBeGreaterThanOrEqual(120);
    expect(errors).toEqual([]);
    await context.close();
  });
});

/** Rows shown whole between the bottom of the head, itself whole in view, and the pane's foot. */
const wholeRowsInView = (page: Page) =>
  tableViewport(page).evaluate((viewport) => {
    const pane = viewport.getBoundingClientRect();
    const head = viewport.querySelector('thead')!.getBoundingClientRect();
    if (head.top < pane.top - 0.5 || head.bottom > pane.bottom + 0.5) return -1;
    return [...viewport.querySelectorAll('tbody[data-row-id]')]
      .map((body) => body.getBoundingClientRect())
      .filter((row) => row.top >= head.bottom - 0.5 && row.bottom <= pane.bottom + 0.5).length;
  });
const paneHeights = (page: Page) =>
  page.evaluate(() => ['chain-input', 'diagram'].map((id) => document.getElementById(id)!.getBoundingClientRect().height));

describe('the rows in view at the start sizes', () => {
  const chains = {
    'the seed chain': undefined,
    'seven rows': ['A', 'B', 'C', 'D', 'E', 'H1', 'F'],
    'two rows': ['A', 'B'],
  } as const;
  it.each(
    [{ width: 800, height: 600 }, { width: 1024, height: 768 }].flatMap((viewport) =>
      Object.entries(chains).map(([chain, parts]) => ({ ...viewport, chain, parts })),
    ),
  )('at $width × $height, $chain: the head and the first three rows (or all) whole, the diagram below', async ({ width, height, parts }) => {
    const storage = parts ? storedProject('Rows', [{ id: '1', chainRows: rowsOfParts(parts) }]) : {};
    const { page, context, errors } = await openWorkbench(browser, storage, { viewport: { width, height } });
    await rows(page).first().waitFor();
    const count = await rows(page).count();
    expect(await wholeRowsInView(page)).toBeGreaterThanOrEqual(Math.min(3, count));
    const [, diagram] = await paneHeights(page);
    expect(diagram).toBeGreaterThan(0);
    expect(await page.locator('[data-chain-diagram] svg[role="img"]').count()).toBe(1);
    expect(errors).toEqual([]);
    await context.close();
  });

  it('keeps them whole as the window changes size, until the user drags the split; Reset Layout fits it again', async () => {
    const storage = storedProject('Rows', [{ id: '1', chainRows: rowsOfParts(['A', 'B', 'C', 'D', 'E', 'H1', 'F']) }]);
    const { page, context } = await openWorkbench(browser, storage, { viewport: { width: 1400, height: 900 } });
    const share = async () => {
      const [table, diagram] = await paneHeights(page);
      return table! / (table! + diagram!);
    };
    // A roomy window keeps the usual 45 %.
    await expect.poll(share).toBeCloseTo(0.45, 2);
    await page.setViewportSize({ width: 800, height: 600 });
    await expect.poll(() => wholeRowsInView(page)).toBeGreaterThanOrEqual(3);

    // Dragged up by the user, the split keeps its share when the window grows again.
    const separator = page.locator('[data-slot="workspace"] [data-separator]');
    const box = (await separator.boundingBox())!;
    await page.mouse.move(box.x + 100, box.y);
    await page.mouse.down();
    await page.mouse.move(box.x + 100, box.y - 60, { steps: 8 });
    await page.mouse.up();
    const dragged = await share();
    await page.setViewportSize({ width: 1024, height: 768 });
    await expect.poll(share).toBeCloseTo(dragged, 2);

    await page.locator('[data-slot="layout-toolbar"]').getByRole('button', { name: 'Reset Layout' }).click();
    await expect.poll(() => wholeRowsInView(page)).toBeGreaterThanOrEqual(3);
    expect(await share()).toBeLessThan(dragged);
    await context.close();
  });

  it('at 800 × 600 scrolls the workspace under the page’s own bar, which a dialog covers', () =>
    withWorkbench(
      browser,
      async ({ page }) => {
        const workspace = page.locator('[data-slot="workspace"]').locator('xpath=ancestor::*[@data-slot="scroll-area-viewport"][1]');
        await rows(page).first().waitFor();
        await page.locator('[data-slot="workspace"] button[aria-haspopup="dialog"]').click();
        await page.locator('[role="dialog"]').waitFor();
        // WebKit without compositing paints a scroll bar of its own after the whole page, over
        // any dialog; behind one, nothing overflowing scrolls with such a bar.
        const browserBars = await page.evaluate(() =>
          [...document.querySelectorAll('#root *')]
            .filter((element) => {
              const style = getComputedStyle(element);
              const scrolls = (overflow: string) => overflow === 'auto' || overflow === 'scroll';
              const over = element.scrollHeight > element.clientHeight || element.scrollWidth > element.clientWidth;
              return over && (scrolls(style.overflowX) || scrolls(style.overflowY)) && style.scrollbarWidth !== 'none';
            })
            .map((element) => element.getAttribute('data-slot') ?? element.className),
        );
        expect(browserBars).toEqual([]);
        // And the workspace is one that scrolls at this size.
        expect(await workspace.evaluate((area) => area.scrollHeight - area.clientHeight)).toBeGreaterThan(0);
      },
      { viewport: { width: 800, height: 600 } },
    ));
});

describe('a number that does not read as one', () => {
  it('stays as typed, marked, and the results say the row is left out of the sums', () =>
    withWorkbenchAt({ width: 1400, height: 900 }, async ({ page }) => {
      const nominal = control(rows(page).first(), 'Nominal dimension');
      const worstCase = results(page).locator('[data-slot="summary-value-row"]', { hasText: 'Worst-Case' }).locator('[data-part="value"]');
      const notice = results(page).locator('[data-slot="rows-left-out"]');
      expect(await notice.count()).toBe(0);

      await typeAndLeave(nominal, '8,5');
      expect(await nominal.inputValue()).toBe('8,5');
      expect(await nominal.getAttribute('aria-invalid')).toBe('true');
      expect((await storedActiveChain(page)).chainRows[0]!.nominalDim).toBeNull();
      // The field's border is drawn in the theme's error colour, once its colour transition ends.
      const destructive = await page.evaluate(() => {
        const probe = document.createElement('div');
        probe.style.color = 'var(--destructive)';
        document.body.append(probe);
        const colour = getComputedStyle(probe).color;
        probe.remove();
        return colour;
      });
      await expect.poll(() => nominal.evaluate((input) => getComputedStyle(input).borderTopColor)).toBe(destructive);
      await expect.poll(() => worstCase.textContent()).toBe('±0.1000');
      expect(await notice.textContent()).toBe('1 row is left out of the sums (no readable nominal)');

      // The short message shows while the field has the focus.
      await nominal.focus();
      const message = page.locator('[data-slot="tooltip-content"]', { hasText: 'Enter a number, e.g. 8.5' });
      await message.waitFor();
      await typeAndLeave(nominal, '8.5');
      expect(await nominal.getAttribute('aria-invalid')).toBeNull();
      await expect.poll(() => notice.count()).toBe(0);
      await expect.poll(() => worstCase.textContent()).toBe('±0.3000');
    }),
  );
});

describe('the results panel', () => {
  it('keeps a very long value inside the panel', () =>
    withWorkbenchAt({ width: 1400, height: 900 }, async ({ page }) => {
      await typeAndLeave(control(rows(page).first(), 'Nominal dimension'), '123456789012345678901234');
      const panel = (await results(page).boundingBox())!;
      const past = await results(page)
        .locator('[data-part="value"], [data-slot="chain-item"] div, [data-chart-label]')
        .evaluateAll(
          (elements, right) => elements.filter((element) => element.getBoundingClientRect().right > right + 0.5).map((element) => element.textContent),
          panel.x + panel.width,
        );
      expect(past).toEqual([]);
    }),
  );

  it.each([
    { name: 'the seed chain', limits: undefined },
    // Far outside the limits: "Cpk -18.10" and "Target Cpk 1.50" would stand on each other.
    { name: 'a chain far outside its limits', limits: ['5', '6'] },
  ])('draws the chart labels at 10 px or more, none over another, for $name', ({ limits }) =>
    withWorkbenchAt({ width: 1400, height: 900 }, async ({ page }) => {
      if (limits) {
        await typeAndLeave(control(page, 'Lower Spec Limit'), limits[0]!);
        await typeAndLeave(control(page, 'Upper Spec Limit'), limits[1]!);
      }
      const labels = results(page).locator('[data-chart-label]');
      await expect.poll(() => labels.count()).toBe(5);
      const shown = await labels.evaluateAll((elements) =>
        elements.map((element) => {
          const { x, y, width, height } = element.getBoundingClientRect();
          return { text: element.textContent, size: Number.parseFloat(getComputedStyle(element).fontSize), box: { x, y, width, height } };
        }),
      );
      for (const label of shown) expect(label.size, label.text ?? '').toBeGreaterThanOrEqual(10);
      const collisions = shown.flatMap((a, i) => shown.slice(i + 1).filter((b) => overlaps(a.box, b.box)).map((b) => `${a.text} / ${b.text}`));
      expect(collisions).toEqual([]);
    }),
  );
});

describe('the header fields', () => {
  it('keeps the gasket labels and the target Cpk label apart at 1024 px', () =>
    withWorkbenchAt({ width: 1024, height: 768 }, async ({ page }) => {
      await page.getByLabel('Use gasket compression ratio to define spec limits').check();
      const labels = page.locator('[data-slot="specification-editor"] label[data-slot="label"]');
      const boxes = await labels.evaluateAll((elements) =>
        elements.map((element) => {
          const { x, y, width, height } = element.getBoundingClientRect();
          return { x, y, width, height };
        }),
      );
      expect(boxes).toHaveLength(5);
      const collisions = boxes.flatMap((a, i) => boxes.slice(i + 1).filter((b) => overlaps(a, b)));
      expect(collisions).toEqual([]);
    }),
  );
});

describe('the focus after a row command', () => {
  it('goes to the neighbouring row after Delete and to the new row after Add Dimension Row', () =>
    withWorkbenchAt({ width: 1400, height: 900 }, async ({ page }) => {
      const focusedIn = () =>
        page.evaluate(() => {
          const element = document.activeElement;
          return { row: element?.closest<HTMLElement>('tbody[data-row-id]')?.dataset.index, label: element?.getAttribute('aria-label') };
        });
      await control(rows(page).nth(1), 'Delete row').click();
      await expect.poll(focusedIn).toEqual({ row: '1', label: 'Delete row' });
      // The last row has no row after it: the one before takes the focus.
      await page.keyboard.press('Enter');
      await expect.poll(focusedIn).toEqual({ row: '0', label: 'Delete row' });
      await page.keyboard.press('Enter');
      await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toBe('Add Dimension Row');

      await page.getByRole('button', { name: 'Add Dimension Row' }).click();
      await expect.poll(focusedIn).toEqual({ row: '0', label: 'No.' });
      await page.keyboard.press('Tab');
      expect((await focusedIn()).row).toBe('0');
    }),
  );
});
