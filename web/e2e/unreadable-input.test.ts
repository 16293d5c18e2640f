import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Locator, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { pdfFolder, pdfText } from './pdf-tools';
import { choose, layersSettled, typeAndLeave, watchFileChoosers, withWorkbench } from './workbench';

let browser: Browser;
const pdfs = pdfFolder('quorvel-unreadable-');
const shots = new URL('../test-results/', import.meta.url).pathname;
beforeAll(async () => {
  browser = await launchBrowser();
  mkdirSync(shots, { recursive: true });
});
afterAll(async () => {
  await browser?.close();
  pdfs.remove();
});

const row = (page: Page, index: number) => page.locator('tbody[data-row-id]').nth(index);
const field = (scope: Page | Locator, label: string) => scope.getByLabel(label, { exact: true });
const results = (page: Page) => page.locator('[data-slot="results-summary"]');
const badge = (page: Page) => results(page).locator('[data-slot="outcome-badge"]');
const notice = (page: Page) => results(page).locator('[data-slot="input-notice"]');
const figure = (page: Page, label: string) =>
  results(page).locator('[data-slot="summary-value-row"]', { hasText: label }).locator('[data-part="value"]');

/** The notice's items, as the results panel lists them. */
const noticeItems = (page: Page) => notice(page).locator('li').allTextContents();

async function exportedChainReport(page: Page, name: string): Promise<string> {
  const download = page.waitForEvent('download', { timeout: 120_000 });
  const tab = page.context().waitForEvent('page', { timeout: 120_000 });
  await page.getByRole('button', { name: 'Export PDF', exact: true }).click();
  const file = join(pdfs.path, name);
  await (await download).saveAs(file);
  await (await tab).close();
  return pdfText(file);
}

describe('unreadable text in a number field, in Chromium', () => {
  it('withholds the verdict and names the field, after a reload too, in the results, the summary and the report', () =>
    withWorkbench(browser, async ({ page }) => {
      const tolerance = field(row(page, 1), 'Dimension tolerance ±');
      const cp = field(row(page, 0), 'Cp');
      await expect.poll(() => badge(page).textContent()).toBe('OK');
      const worstCase = await figure(page, 'Worst-Case Tolerance').textContent();

      await typeAndLeave(tolerance, '0,35');
      // The figures take the field as empty; the verdict waits for a number.
      await expect.poll(() => badge(page).textContent()).toBe('NA');
      expect(await figure(page, 'Worst-Case Tolerance').textContent()).not.toBe(worstCase);
      expect(await notice(page).locator('p').textContent()).toBe('No verdict while these fields hold text that is not a number:');
      expect(await noticeItems(page)).toEqual(['Row 2 · Tolerance / Detail']);
      expect(await tolerance.getAttribute('aria-invalid')).toBe('true');
      // A Cp, which a chain read again would complete with 1.
      await typeAndLeave(cp, '0,4');
      await expect.poll(() => noticeItems(page)).toEqual(['Row 1 · Cp', 'Row 2 · Tolerance / Detail']);
      await results(page).screenshot({ path: `${shots}results-unreadable-en-US.png` });

      await page.reload();
      await badge(page).waitFor();
      for (const [target, text] of [[tolerance, '0,35'], [cp, '0,4']] as const) {
        expect(await target.inputValue()).toBe(text);
        expect(await target.getAttribute('aria-invalid')).toBe('true');
      }
      expect(await badge(page).textContent()).toBe('NA');
      expect(await noticeItems(page)).toEqual(['Row 1 · Cp', 'Row 2 · Tolerance / Detail']);

      await choose(page, 'File', 'Project Summary…');
      const summary = page.locator('[data-slot="project-summary"]');
      expect(await summary.locator('tbody tr td').last().textContent()).toBe('NA');
      expect(await summary.getByText('Total 1 chains · OK 0 · NOK 0 · NA 1').count()).toBe(1);
      await layersSettled(page);
      await page.keyboard.press('Escape');
      await summary.waitFor({ state: 'detached' });

      const report = await exportedChainReport(page, 'unreadable.pdf');
      expect(report).toContain('No conclusion while these fields hold text that is not a number：Row 1 Cp · Row 2 Tolerance');
      expect(report).not.toContain('Conclusion：');

      // Numbers typed over the texts bring the verdict back, and the report's conclusion.
      await typeAndLeave(tolerance, '0.05');
      await typeAndLeave(cp, '1');
      await expect.poll(() => badge(page).textContent()).toBe('OK');
      expect(await notice(page).count()).toBe(0);
      expect(await tolerance.getAttribute('aria-invalid')).toBeNull();
      expect(await exportedChainReport(page, 'read.pdf')).toMatch(/Conclusion：\s*OK/);
    }));

  it('names each kind of field: a Cp, a limit, the target', () =>
    withWorkbench(browser, async ({ page }) => {
      const cases: [Locator, string, string][] = [
        [field(row(page, 0), 'Cp'), '0,4', 'Row 1 · Cp'],
        [page.getByLabel('Upper Spec Limit', { exact: true }), '10,9', 'Upper Spec Limit'],
        [page.getByLabel('Target Cpk', { exact: true }), '2,5', 'Target Cpk'],
      ];
      for (const [target, text, item] of cases) {
        await typeAndLeave(target, text);
        await expect.poll(() => noticeItems(page)).toEqual([item]);
        expect(await badge(page).textContent()).toBe('NA');
        await typeAndLeave(target, '1');
        await expect.poll(() => notice(page).count()).toBe(0);
      }
    }));

  it('marks a Cp of 0 and says in the results that a Cp must be above 0', () =>
    withWorkbench(browser, async ({ page }) => {
      const cp = field(row(page, 0), 'Cp');
      await typeAndLeave(cp, '0');
      expect(await cp.getAttribute('aria-invalid')).toBe('true');
      await cp.hover();
      await expect.poll(() => page.locator('[data-field-error]').first().textContent()).toBe('A Cp must be above 0');
      expect(await figure(page, 'RSS Statistical Tolerance (total sigma)').textContent()).toBe('NA');
      expect(await notice(page).locator('p').textContent()).toBe('σ, Cp and Cpk are NA because a Cp must be above 0:');
      expect(await noticeItems(page)).toEqual(['Row 1 · Cp']);
    }));
});

/** The chain's verdict in the project summary, which is closed again. */
async function summaryVerdict(page: Page): Promise<string | null> {
  await choose(page, 'File', 'Project Summary…');
  const summary = page.locator('[data-slot="project-summary"]');
  const verdict = await summary.locator('tbody tr td').last().textContent();
  await layersSettled(page);
  await page.keyboard.press('Escape');
  await summary.waitFor({ state: 'detached' });
  return verdict;
}

/** Opens `file` through File ▸ Open in a fresh workbench, which has nothing unsaved to ask about. */
async function openInFreshWorkbench(file: string, check: (page: Page) => Promise<void>) {
  await withWorkbench(browser, async ({ page }) => {
    const choosers = watchFileChoosers(page);
    await page.keyboard.press('Control+o');
    await (await choosers.next()).setFiles(file);
    await expect.poll(() => badge(page).textContent()).toBe('NA');
    await check(page);
    const report = await exportedChainReport(page, 'opened.pdf');
    expect(report).toContain('No conclusion while these fields hold text that is not a number');
    expect(report).not.toContain('Conclusion：');
  });
}

describe('unreadable text in a project file, in Chromium', () => {
  it('keeps a typed text through File ▸ Save As and File ▸ Open on another profile', async () => {
    const saved = join(pdfs.path, 'typed.quorvel.json');
    await withWorkbench(browser, async ({ page }) => {
      await typeAndLeave(field(row(page, 1), 'Dimension tolerance ±'), '±0.35');
      await expect.poll(() => badge(page).textContent()).toBe('NA');
      const [download] = await Promise.all([page.waitForEvent('download'), choose(page, 'File', 'Save As…')]);
      await download.saveAs(saved);
    });
    await openInFreshWorkbench(saved, async (page) => {
      const tolerance = field(row(page, 1), 'Dimension tolerance ±');
      expect(await tolerance.inputValue()).toBe('±0.35');
      expect(await tolerance.getAttribute('aria-invalid')).toBe('true');
      expect(await noticeItems(page)).toEqual(['Row 2 · Tolerance / Detail']);
      expect(await summaryVerdict(page)).toBe('NA');
    });
  });

  it('opens a hand-made file with texts and an overflowing number in number fields as if they were typed', async () => {
    const file = join(pdfs.path, 'hand-made.quorvel.json');
    const project = {
      chains: [
        {
          specification: { lowerLimit: 0, upperLimit: 1, targetCpk: 'abc' },
          chainRows: [
            { nominalDim: 10, dimTolerance: 0.1 },
            { nominalDim: 5, dimTolerance: '0,35' },
          ],
        },
      ],
    };
    // JSON.stringify cannot write 1e309; a hand or another tool can.
    writeFileSync(file, JSON.stringify(project).replace('"nominalDim":10', '"nominalDim":1e309'));
    await openInFreshWorkbench(file, async (page) => {
      const fields: [Locator, string][] = [
        [page.getByLabel('Target Cpk', { exact: true }), 'abc'],
        [field(row(page, 0), 'Nominal dimension'), '1e309'],
        [field(row(page, 1), 'Dimension tolerance ±'), '0,35'],
      ];
      for (const [target, text] of fields) {
        expect(await target.inputValue()).toBe(text);
        expect(await target.getAttribute('aria-invalid')).toBe('true');
      }
      expect(await noticeItems(page)).toEqual(['Target Cpk', 'Row 1 · Nominal Size', 'Row 2 · Tolerance / Detail']);
      await page.screenshot({ path: `${shots}opened-unreadable-file.png` });
      expect(await summaryVerdict(page)).toBe('NA');
    });
  });
});
