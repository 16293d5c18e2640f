import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Locator, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { storedState, withWorkbench, type Workbench } from './workbench';
import { diagramFigures, expectedFigures, shownFigures, storedActiveChain } from './workspace-figures';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

const rows = (page: Page) => page.locator('tbody[data-row-id]');
const row = (page: Page, index: number) => rows(page).nth(index);
const control = (scope: Page | Locator, label: string) => scope.getByLabel(label, { exact: true });

/** Types like a person: one keystroke at a time into the field, after clearing it. */
async function type(scope: Page | Locator, label: string, text: string): Promise<void> {
  const field = control(scope, label);
  await field.fill('');
  await field.pressSequentially(text);
}

/** The figures on screen (diagram and results panel) equal the core's analysis of the store's chain. */
async function expectFiguresOfStore(page: Page): Promise<void> {
  const compare = async () => {
    const shown = await shownFigures(page);
    return { shown, expected: await expectedFigures(page, shown.diagram !== undefined) };
  };
  // The panels follow within the keystroke's frame; give the poll its time, then show any difference.
  await expect
    .poll(async () => {
      const { shown, expected } = await compare();
      return JSON.stringify(shown) === JSON.stringify(expected);
    })
    .toBe(true)
    .catch(() => undefined);
  const { shown, expected } = await compare();
  expect(shown).toEqual(expected);
}

async function storedRows(page: Page) {
  return (await storedActiveChain(page)).chainRows;
}

const withSeedWorkbench = (test: (bench: Workbench) => Promise<void>) => withWorkbench(browser, test);

describe('editing a chain in the workspace', () => {
  it('builds the seed chain from an empty chain by typing', () =>
    withSeedWorkbench(async ({ page }) => {
      const seed = await diagramFigures(page);
      for (let i = 0; i < 3; i += 1) await control(row(page, 0), 'Delete row').click();
      await expect.poll(() => rows(page).count()).toBe(0);
      await page.getByText('Add chain data to generate the diagram').waitFor();

      const add = page.getByRole('button', { name: 'Add Dimension Row' });
      for (let i = 0; i < 3; i += 1) await add.click();
      expect(await rows(page).count()).toBe(3);

      const [a, b, d] = [row(page, 0), row(page, 1), row(page, 2)];
      const typeAll = async (scope: Locator, entries: Record<string, string>) => {
        for (const [label, text] of Object.entries(entries)) await type(scope, label, text);
      };
      const linear = (part: string, description: string, nominal: string, tolerance: string) => ({
        Part: part,
        Description: description,
        'Nominal dimension': nominal,
        'Dimension tolerance ±': tolerance,
      });
      await typeAll(a, linear('A', 'Part A to base B edge', '8', '0.2'));
      await typeAll(b, linear('B', 'Base B edge to hole', '8.3', '0.05'));
      await control(b, 'Positive (+1), click to toggle').click();
      await control(d, 'Hole/Shaft tolerance').click();
      await typeAll(d, {
        'Hole part': 'D',
        'Shaft part': 'd',
        'Hole description': 'Hole (plate B mounting hole)',
        'Shaft description': 'Shaft (locating pin)',
        'Hole nominal': '3.4',
        'Hole tolerance ±': '0.05',
        'Shaft nominal': '3',
        'Shaft tolerance ±': '0.05',
      });

      await expectFiguresOfStore(page);
      expect(await diagramFigures(page)).toEqual(seed);
      expect(seed).toEqual({ sum: 'Σ = -0.300', caption: 'Worst-case ±0.300 · RSS ±0.134', limits: ['LL -1', 'UL 1'] });
      const typed = await storedRows(page);
      expect(typed.map((r) => [r.no, r.itemType, r.direction])).toEqual([[1, 'linear', 1], [2, 'linear', -1], [3, 'shaft-hole', 1]]);
      expect(typed[2]).toMatchObject({ holeNominal: 3.4, shaftNominal: 3, shaftHoleAlign: 'center', shaftHoleOrder: 'hole-first' });
    }));

  it('switches a row to a pair, changes its alignment and swaps its members', () =>
    withSeedWorkbench(async ({ page }) => {
      const b = row(page, 1);
      await control(b, 'Hole/Shaft tolerance').click();
      expect(await control(b, 'Nominal dimension').count()).toBe(0);
      await type(b, 'Hole nominal', '8.3');
      await type(b, 'Shaft nominal', '8.1');
      await type(b, 'Hole tolerance ±', '0.05');
      await expectFiguresOfStore(page);

      await control(b, 'Hole/shaft alignment: Float align').click();
      await page.getByRole('menuitemradio', { name: 'Left align' }).click();
      await control(b, 'Hole/shaft alignment: Left align').waitFor();
      expect((await storedRows(page))[1]!.shaftHoleAlign).toBe('left');
      await expectFiguresOfStore(page);

      await control(b, 'Swap hole/shaft order').click();
      expect((await storedRows(page))[1]!.shaftHoleOrder).toBe('shaft-first');
      const tags = await b.locator('[data-member-tag]').allTextContents();
      expect(tags).toEqual(['Shaft', 'Hole']);
      expect(await b.locator('tr').first().getByLabel('Shaft nominal', { exact: true }).inputValue()).toBe('8.1');
      await expectFiguresOfStore(page);
    }));

  it('gives each member of a pair the σ of its own Cp', () =>
    withSeedWorkbench(async ({ page }) => {
      // The seed pair: hole 3.4 ± 0.05, shaft 3 ± 0.05, floating. By hand, with hole Cp 0.5 and
      // shaft Cp 2: (0.025 / 1.5)² + (0.025 / 6)² + the float's (0.4 / 3.48)² = 0.013507.
      const pair = row(page, 2);
      await type(pair, 'Hole Cp', '0.5');
      await type(pair, 'Shaft Cp', '2');
      const rss = page.locator('[data-slot="results-summary"] [data-slot="summary-value-row"]', { hasText: 'RSS' }).locator('[data-part="value"]');
      await expect.poll(() => rss.textContent()).toBe('±0.1350');
      const metrics = page.locator('[data-slot="chain-item"]').nth(2).locator('[data-part="metrics"]');
      expect(await metrics.textContent()).toBe('σ=0.1162 · Variance=0.013507');
      await expectFiguresOfStore(page);
    }));

  it('reorders rows by dragging the handle with the mouse and with the keyboard', () =>
    withSeedWorkbench(async ({ page }) => {
      const parts = async () => (await storedRows(page)).map((r) => `${r.no}${r.partCode}`);
      const handle = (index: number) => control(row(page, index), 'Drag to reorder');

      // Less than 6 px is no drag.
      const start = (await handle(0).boundingBox())!;
      await page.mouse.move(start.x + start.width / 2, start.y + start.height / 2);
      await page.mouse.down();
      await page.mouse.move(start.x + start.width / 2, start.y + start.height / 2 + 4, { steps: 4 });
      await page.mouse.up();
      await page.waitForTimeout(200);
      expect(await storedState(page)).toBeUndefined(); // no action at all

      const target = (await row(page, 2).boundingBox())!;
      await page.mouse.move(start.x + start.width / 2, start.y + start.height / 2);
      await page.mouse.down();
      await page.mouse.move(start.x + start.width / 2, target.y + target.height / 2 + 10, { steps: 20 });
      await page.mouse.up();
      await expect.poll(parts).toEqual(['1B', '2D', '3A']);
      // The press gave the handle the focus; the drop leaves it on that handle at the row's new place.
      expect(await handle(2).evaluate((element) => element === document.activeElement)).toBe(true);
      await expectFiguresOfStore(page);

      // The keyboard: Space picks the row up, the arrows move it, Space drops it, Escape cancels.
      // Each key waits for the announcement of where the row now is, as a user waits to see it.
      const announced = () => page.locator('[aria-live]').allTextContents();
      const pressAndAwaitAnnouncement = async (key: string) => {
        const before = await announced();
        await page.keyboard.press(key);
        await expect.poll(announced).not.toEqual(before);
        // A pick-up listens for the arrows only from a timer it sets then: the next key waits
        // for a timer set after it.
        await page.evaluate(() => new Promise((resolve) => setTimeout(resolve)));
      };
      const handleFocused = (index: number) => handle(index).evaluate((element) => element === document.activeElement);
      // The renders that follow the mouse drop move rows in the document, which can take the
      // focus from a handle focused meanwhile: the key waits until the handle holds it.
      await expect
        .poll(async () => {
          await handle(0).focus();
          return handleFocused(0);
        })
        .toBe(true);
      await pressAndAwaitAnnouncement('Space');
      await pressAndAwaitAnnouncement('ArrowDown');
      await pressAndAwaitAnnouncement('Space');
      await expect.poll(parts).toEqual(['1D', '2B', '3A']);
      // After a drop the focus goes back to the moved row's handle; the next pick-up starts there.
      await expect.poll(() => handleFocused(1)).toBe(true);
      await handle(2).focus();
      await expect.poll(() => handleFocused(2)).toBe(true);
      await pressAndAwaitAnnouncement('Space');
      await pressAndAwaitAnnouncement('ArrowUp');
      await page.keyboard.press('Escape');
      await page.waitForTimeout(300);
      expect(await parts()).toEqual(['1D', '2B', '3A']);
      await expectFiguresOfStore(page);
    }));

  it('deletes a row, leaving the other numbers as they were', () =>
    withSeedWorkbench(async ({ page }) => {
      await control(row(page, 1), 'Delete row').click();
      expect((await storedRows(page)).map((r) => [r.no, r.partCode])).toEqual([[1, 'A'], [3, 'D']]);
      await expectFiguresOfStore(page);
      await page.getByRole('button', { name: 'Add Dimension Row' }).click();
      expect((await storedRows(page)).map((r) => r.no)).toEqual([1, 3, 3]);
    }));

  it('derives the limits from the gasket data, and keeps them on the way back', () =>
    withSeedWorkbench(async ({ page }) => {
      const limits = async () => {
        const { lowerLimit, upperLimit } = (await storedActiveChain(page)).specification;
        return [lowerLimit, upperLimit];
      };
      await page.getByLabel('Use gasket compression ratio to define spec limits').check();
      expect(await limits()).toEqual(['NA', 'NA']);
      await expect.poll(async () => (await diagramFigures(page)).limits).toEqual([]);
      await type(page, 'Gasket Nominal Thickness', '10');
      await type(page, 'Gasket Tolerance (±)', '0.5');
      await type(page, 'Min Compression %', '20');
      await type(page, 'Max Compression %', '40');
      expect(await limits()).toEqual([5.7, 8.4]);
      await expectFiguresOfStore(page);
      expect((await diagramFigures(page)).limits).toEqual(['LL 5.700', 'UL 8.400']);

      await page.getByLabel('Use gasket compression ratio to define spec limits').uncheck();
      expect(await control(page, 'Lower Spec Limit').inputValue()).toBe('5.7');
      expect(await control(page, 'Upper Spec Limit').inputValue()).toBe('8.4');
      await type(page, 'Upper Spec Limit', '9');
      expect(await limits()).toEqual([5.7, 9]);
      await expectFiguresOfStore(page);
    }));

  it('edits the header in its dialog: Cancel drops the draft, Save writes it, a date is picked and deselected', () =>
    withSeedWorkbench(async ({ page }) => {
      const header = async () => (await storedActiveChain(page)).header;
      const dialog = page.locator('[data-slot="dialog-content"]');
      await page.getByTestId('workspace').getByRole('button', { name: 'Chain Info' }).click();
      await dialog.locator('#hdr-interface').fill('Cover gap');
      await dialog.getByRole('button', { name: 'Cancel' }).click();
      await dialog.waitFor({ state: 'detached' });
      expect((await header()).calculatedInterface).toBe('');

      await page.getByTestId('workspace').getByRole('button', { name: 'Chain Info' }).click();
      expect(await dialog.locator('#hdr-interface').inputValue()).toBe('');
      await dialog.locator('#hdr-interface').fill('Cover gap');
      await dialog.locator('#hdr-axis').click();
      await page.getByRole('option', { name: 'X' }).click();

      const date = dialog.locator('#hdr-date');
      await date.click();
      const calendar = page.locator('[data-slot="popover-content"] [data-slot="calendar"]');
      const day = (n: number) => calendar.locator('td:not([data-outside]) button', { hasText: new RegExp(`^${n}$`) });
      // A day of the month the calendar opens on (the current one) other than the seed's date (today in UTC).
      const now = new Date();
      const pick = now.getDate() === 5 || now.getUTCDate() === 5 ? 6 : 5;
      const picked = `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-0${pick}`;
      await day(pick).click();
      await expect.poll(() => date.textContent()).toBe(picked);
      await day(pick).click();
      await expect.poll(() => date.textContent()).toBe('Select date');
      await day(pick).click();
      await page.keyboard.press('Escape');
      await calendar.waitFor({ state: 'detached' });
      expect(await dialog.isVisible()).toBe(true);
      await dialog.getByRole('button', { name: 'Save' }).click();
      await dialog.waitFor({ state: 'detached' });
      expect(await header()).toMatchObject({ calculatedInterface: 'Cover gap', axis: 'X', date: picked });
      await expectFiguresOfStore(page);
    }));

  it('collapses the diagram pane by dragging, and Reset Layout brings back 45 % and 55 %', () =>
    withSeedWorkbench(async ({ page }) => {
      const bottomToggle = page.locator('[data-slot="layout-toolbar"]').getByRole('button', { name: 'Toggle Bottom Panel' });
      const heights = () =>
        page.evaluate(() => ['chain-input', 'diagram'].map((id) => Math.round(document.getElementById(id)!.getBoundingClientRect().height)));
      const separator = page.locator('[data-slot="workspace"] [data-separator]');
      const drag = async (toY: number) => {
        const box = (await separator.boundingBox())!;
        await page.mouse.move(box.x + 200, box.y);
        await page.mouse.down();
        await page.mouse.move(box.x + 200, toY, { steps: 12 });
        await page.mouse.up();
        await page.waitForTimeout(150);
      };
      const [table, diagram] = await heights();
      expect(table! / (table! + diagram!)).toBeCloseTo(0.45, 2);

      await drag(755);
      expect((await heights())[1]).toBe(0);
      expect(await storedState(page)).toMatchObject({ bottomPanelOpen: false });
      expect(await bottomToggle.getAttribute('aria-pressed')).toBe('false');

      await drag(450);
      expect((await heights())[1]).toBeGreaterThanOrEqual(180);
      expect(await storedState(page)).toMatchObject({ bottomPanelOpen: true });
      await expectFiguresOfStore(page);

      // The toolbar closes and opens the pane without the pane writing the flag back.
      await bottomToggle.click();
      expect((await heights())[1]).toBe(0);
      await bottomToggle.click();
      expect((await heights())[1]).toBeGreaterThanOrEqual(180);
      expect(await storedState(page)).toMatchObject({ bottomPanelOpen: true });

      await page.locator('[data-slot="layout-toolbar"]').getByRole('button', { name: 'Reset Layout' }).click();
      await page.waitForTimeout(150);
      const [resetTable, resetDiagram] = await heights();
      expect(resetTable! / (resetTable! + resetDiagram!)).toBeCloseTo(0.45, 2);
    }));
});
