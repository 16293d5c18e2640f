import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { pdfFolder, pdfFonts, pdfInfo, pdfText } from './pdf-tools';
import { openWorkbench } from './workbench';

let browser: Browser;
let pdfs: ReturnType<typeof pdfFolder>;
const shots = new URL('../test-results/', import.meta.url).pathname;
beforeAll(async () => {
  browser = await launchBrowser();
  mkdirSync(shots, { recursive: true });
  pdfs = pdfFolder('quorvel-export-button-');
});
afterAll(async () => {
  await browser?.close();
  pdfs?.remove();
});

const headerStrip = (page: Page) => page.locator('[data-slot="workspace"] > div').first();

const exportButton = (page: Page) => page.locator('[data-slot="workspace"] button[aria-busy]');

/** The figures of the results panel, as it shows them. */
function shownFigures(page: Page): Promise<string[]> {
  return page
    .locator('[data-slot="results-summary"] [data-slot="summary-value-row"] [data-part="value"]')
    .allTextContents();
}

/** Holds the page's fetches of the report font until the test lets them go. */
async function holdReportFont(page: Page): Promise<() => void> {
  let release!: () => void;
  const gate = new Promise<void>((resolve) => (release = resolve));
  await page.route('**/NotoSansSC*', async (route) => {
    await gate;
    await route.continue();
  });
  return release;
}

/** A fresh workbench in this language. */
const openIn = (locale: string) =>
  openWorkbench(browser, { 'quorvel-app': JSON.stringify({ state: { locale }, version: 0 }) });

describe('the Export PDF button in Chromium', () => {
  it.each([
    ['en-US', 'Untitled Project_1_chain-report.pdf', ['Export PDF', 'Export PDF (A4)'], ['Exporting PDF', 'Exporting PDF…'],
      ['1 Tolerance Chain Information', '2 Specification & Targets', '3 Chain Inputs', '4 Tolerance Chain Diagram', '5 Analysis Results']],
    ['zh-CN', '未命名项目_1_尺寸链.pdf', ['导出 PDF', '导出 PDF (A4)'], ['正在导出 PDF', '正在导出 PDF…'],
      ['1 公差链项目信息', '2 规格与目标', '3 尺寸链输入', '4 尺寸链示意图', '5 分析结果']],
  ] as const)('%s: exports the seed chain once, busy until the PDF is saved', async (locale, name, idle, busy, titles) => {
    const { page, context, errors, alerts } = await openIn(locale);
    const button = exportButton(page);
    const look = async () => [await button.getAttribute('aria-label'), await button.getAttribute('title')];
    expect(await look()).toEqual(idle);
    await headerStrip(page).screenshot({ path: `${shots}export-pdf-idle-${locale}.png` });

    let downloads = 0;
    page.on('download', () => (downloads += 1));
    const release = await holdReportFont(page);
    const download = page.waitForEvent('download');
    const tab = context.waitForEvent('page');
    await button.click();
    await expect.poll(look).toEqual(busy);
    expect(await button.isDisabled()).toBe(true);
    await headerStrip(page).screenshot({ path: `${shots}export-pdf-busy-${locale}.png` });
    // Clicks while busy start nothing: one download only.
    await button.click({ force: true });
    release();

    const saved = await download;
    await (await tab).close();
    expect(saved.suggestedFilename()).toBe(name);
    const file = join(pdfs.path, `${locale}.pdf`);
    await saved.saveAs(file);
    await expect.poll(look).toEqual(idle);
    expect(await button.isDisabled()).toBe(false);

    expect(pdfInfo(file).pageSize).toBe('595.28 x 841.89');
    expect(pdfFonts(file)).toMatch(/NotoSansSC\S*\s+CID TrueType\s+Identity-H\s+yes/);
    const text = pdfText(file);
    for (const title of titles) expect(text).toContain(title);
    const figures = await shownFigures(page);
    expect(figures).toHaveLength(6);
    for (const figure of figures) expect(text).toContain(figure);
    expect(downloads).toBe(1);
    expect(alerts).toEqual([]);
    expect(errors).toEqual([]);
    await context.close();
  });

  it('loads no report font at start; the first export fetches the report font and its subsetter, once', async () => {
    const { page, context } = await openIn('en-US');
    const fetched = () =>
      page.evaluate(() =>
        performance
          .getEntriesByType('resource')
          .map((entry) => new URL(entry.name).pathname)
          .filter((path) => /^\/fonts\/|harfbuzz-subset/.test(path))
          .map((path) => path.replace(/-[\w-]{8}\.wasm$/, '.wasm')), // without the build's hash
      );
    expect(await fetched()).toEqual([]);
    for (let run = 0; run < 2; run += 1) {
      const download = page.waitForEvent('download');
      const tab = context.waitForEvent('page');
      await exportButton(page).click();
      await download;
      await (await tab).close();
      await expect.poll(async () => exportButton(page).isDisabled()).toBe(false);
    }
    const paths = await fetched();
    expect(paths).toEqual(expect.arrayContaining(['/fonts/NotoSansSC-Regular.ttf', '/assets/harfbuzz-subset.wasm']));
    expect(paths.length).toBe(new Set(paths).size);
    await context.close();
  });

  it('alerts a failed export and is ready for the next one', async () => {
    const { page, context, errors, alerts } = await openIn('en-US');
    await page.route('**/NotoSansSC*', (route) => route.abort());
    await exportButton(page).click();
    await expect.poll(() => alerts).toEqual(['无法加载 PDF 中文字体']);
    // The alert is taken while the export still runs; the button is enabled once it has ended.
    await expect.poll(() => exportButton(page).isDisabled()).toBe(false);
    expect(errors.some((line) => line.includes('Failed to export PDF. Please try again later.'))).toBe(true);
    await context.close();
  });
});
