import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser, watchErrors } from './browser';
import { startDevServer } from './dev-server';
import { pdfFolder, pdfFonts, pdfImages, pdfInfo, pdfText, type PdfImage, wordBoxes } from './pdf-tools';

let browser: Browser;
let server: Awaited<ReturnType<typeof startDevServer>>;
let pdfs: ReturnType<typeof pdfFolder>;
// The development server compiles the page's modules on their first request, which on a loaded
// machine takes longer than a test's own steps allow: the page is loaded once before the tests.
const firstLoadWait = 150_000;
beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), startDevServer()]);
  pdfs = pdfFolder('quorvel-reports-');
  await (await openReportsPage(firstLoadWait)).page.close();
}, firstLoadWait + 30_000);
afterAll(async () => {
  await browser?.close();
  await server?.close();
  pdfs?.remove();
});

async function openReportsPage(timeout = 30_000): Promise<{ page: Page; errors: string[] }> {
  const page = await browser.newPage({ acceptDownloads: true });
  const errors = watchErrors(page);
  await page.goto(server.url('e2e/pages/reports.html'), { timeout });
  await page.locator('body[data-ready]').waitFor({ state: 'attached', timeout });
  return { page, errors };
}

// A 20-chain report takes seconds on a quiet machine and far longer on a loaded one.
const exportWait = { timeout: 150_000 };

/** Runs an export in the page and saves the downloaded PDF; the new tab it opens is closed. */
async function exported(page: Page, run: () => Promise<number>): Promise<{ file: string; name: string; ms: number }> {
  const popup = page.context().waitForEvent('page', exportWait);
  const [download, ms] = await Promise.all([page.waitForEvent('download', exportWait), run()]);
  await (await popup).close();
  const file = join(pdfs.path, download.suggestedFilename());
  await download.saveAs(file);
  return { file, name: download.suggestedFilename(), ms };
}

const footer = '公差链 · Tolerance Chain';
const count = (text: string, part: string) => text.split(part).length - 1;

/**
 * Each diagram prints at 300 pixels an inch; each chart at 4 pixels a unit of its drawing at
 * most, which its size on paper spreads to some 190 an inch. Either way sharp, and no more.
 */
function expectPrintDensity(file: string, chains: number): void {
  const images = pdfImages(file);
  expect(images).toHaveLength(2 * chains);
  const diagrams = images.filter((_, index) => index % 2 === 0);
  const charts = images.filter((_, index) => index % 2 === 1);
  expect(diagrams.filter((image) => image.xPpi !== 300)).toEqual([]);
  expect(charts.filter((image) => image.xPpi < 150 || image.xPpi > 300)).toEqual([]);
}

function expectA4WithReportFont(file: string): number {
  const info = pdfInfo(file);
  expect(info.pageSize).toBe('595.28 x 841.89');
  const fonts = pdfFonts(file);
  expect(fonts).toMatch(/NotoSansSC\S*\s+CID TrueType\s+Identity-H\s+yes/);
  expect(readFileSync(file).subarray(0, 5).toString()).toBe('%PDF-');
  return info.pages;
}

describe('chain report in Chromium', () => {
  it.each([
    ['en-US', 'Demo_1_chain-report.pdf', ['1 Tolerance Chain Information', '2 Specification & Targets', '3 Chain Inputs', '4 Tolerance Chain Diagram', '5 Analysis Results', 'Tolerance Range vs Target']],
    ['zh-CN', 'Demo_1_尺寸链.pdf', ['1 公差链项目信息', '2 规格与目标', '3 尺寸链输入', '4 尺寸链示意图', '5 分析结果', '公差范围 vs 目标范围']],
  ] as const)('%s: the seed chain as an A4 PDF with the analysis as the results panel shows it', async (locale, name, titles) => {
    const { page, errors } = await openReportsPage();
    const report = await exported(page, () => page.evaluate((l) => window.reportsTest!.exportChain(l), locale));
    expect(report.name).toBe(name);
    const pages = expectA4WithReportFont(report.file);
    expectPrintDensity(report.file, 1);
    const text = pdfText(report.file);
    for (const title of titles) expect(text).toContain(title);
    for (const figure of ['-0.3000', '±0.3000', '±0.1344', '2.48', '1.74', '1.50', 'OK']) expect(text).toContain(figure);
    expect(count(text, footer)).toBe(pages);
    expect(errors).toEqual([]);
  });

  it('notes long enough for a second page stay inside the body', async () => {
    const { page } = await openReportsPage();
    const notes = Array.from({ length: 70 }, (_, i) => `Step ${i + 1}: 检查装配间隙 and record the measured gap.`).join('\n');
    const report = await exported(page, () => page.evaluate((n) => window.reportsTest!.exportChain('en-US', { notes: n }), notes));
    expect(pdfInfo(report.file).pages).toBeGreaterThanOrEqual(2);
    // Baselines stay at 267 at most; descenders reach a little below.
    const steps = wordBoxes(report.file).filter((box) => box.word === 'Step');
    expect(steps).toHaveLength(70);
    expect(Math.max(...steps.map((box) => box.yMaxMm))).toBeLessThanOrEqual(268);
    expect(new Set(steps.map((box) => box.page)).size).toBe(2);
    const text = pdfText(report.file);
    for (const title of ['2 Specification & Targets', '3 Chain Inputs', '5 Analysis Results']) expect(text).toContain(title);
  });
});

describe('a long chain\'s diagram in Chromium', () => {
  const drawingWidth = 520;
  it.each([15, 60, 300])('%i rows: every piece at the content width, its 8-unit texts at 6 points or more, no row lost', async (rows) => {
    const { page, errors } = await openReportsPage();
    const report = await exported(page, async () => {
      await page.evaluate((r) => window.reportsTest!.exportDiagramChain('en-US', r), rows);
      return 0;
    });
    const images = pdfImages(report.file);
    const pieces = images.slice(0, -1); // the chart comes last
    expect(pieces.filter((image) => image.xPpi !== 300)).toEqual([]);
    const placedWidthMm = (image: PdfImage) => (image.width / image.xPpi) * 25.4;
    for (const piece of pieces) {
      expect(placedWidthMm(piece)).toBeCloseTo(174, 0);
      expect((8 * placedWidthMm(piece) * 72) / 25.4 / drawingWidth).toBeGreaterThanOrEqual(6);
    }
    expect(pieces.map((piece) => piece.page)).toEqual(pieces.map((_, index) => pieces[0]!.page + index));
    // The pieces together are as tall as the whole drawing at their density, give or take a
    // pixel of rounding each.
    const scale = pieces[0]!.width / drawingWidth;
    const drawingHeight = await page.evaluate((r) => window.reportsTest!.diagramHeight(r), rows);
    const total = pieces.reduce((sum, piece) => sum + piece.height, 0);
    expect(Math.abs(total - drawingHeight * scale)).toBeLessThanOrEqual(pieces.length);
    const text = pdfText(report.file);
    expect(count(text, '4 Tolerance Chain Diagram')).toBe(pieces.length);
    expect(errors).toEqual([]);
  }, 180_000);

  it.each(['en-US', 'zh-CN'] as const)('%s: no cut runs through a text as the browser sets it', async (locale) => {
    const { page } = await openReportsPage();
    for (const rows of [15, 60, 300]) {
      const found = await page.evaluate(([l, r]) => window.reportsTest!.textsAcrossCuts(l, r), [locale, rows] as const);
      expect(found.cuts).toBe(rows - 1);
      expect(found.texts).toBeGreaterThan(rows);
      expect(found.crossed).toEqual([]);
    }
  });
});

describe('project report in Chromium', () => {
  it.each([
    ['en-US', 'Demo_project-tolerance-analysis.pdf', '1 Project Summary', 'Project：Demo · 20 chains', 'ID 20 - Gap 20'],
    ['zh-CN', 'Demo_项目公差分析.pdf', '1 项目汇总', '项目：Demo · 20 公差链', '编号 20 — Gap 20'],
  ] as const)('%s: 20 chains after the summary, each on pages of its own', async (locale, name, summaryTitle, headerLine, lastLabel) => {
    const { page, errors } = await openReportsPage();
    const report = await exported(page, () => page.evaluate((l) => window.reportsTest!.exportProject(l, 20), locale));
    expect(report.name).toBe(name);
    const pages = expectA4WithReportFont(report.file);
    expectPrintDensity(report.file, 20);
    const first = pdfText(report.file, 1);
    expect(first).toContain(summaryTitle);
    expect(first.replace(/\s+/g, ' ')).toContain(headerLine.replace(/\s+/g, ' '));
    expect(count(first, 'NOK')).toBe(6); // chains 3, 6, …, 18 miss their tight limits
    const text = pdfText(report.file);
    expect(text).toContain(lastLabel);
    expect(count(text, footer)).toBe(pages);
    // Every chain's sections are numbered from 1 again.
    expect(count(text, locale === 'en-US' ? '1 Tolerance Chain Information' : '1 公差链项目信息')).toBe(20);
    expect(errors).toEqual([]);
  }, 180_000);
});

describe('names from abroad', () => {
  it('print in the fallback font; characters no font has print as U+FFFD and are named in an alert', async () => {
    const { page, errors } = await openReportsPage();
    const alerts: string[] = [];
    page.on('dialog', (dialog) => {
      alerts.push(dialog.message());
      void dialog.accept();
    });
    const european = await page.evaluate(() => window.reportsTest!.hostileCaseNames.findIndex((name) => name.startsWith('European')));
    const report = await exported(page, async () => {
      await page.evaluate((index) => window.reportsTest!.exportHostileChain(index, { unprintable: true }), european);
      return 0;
    });
    expect(pdfFonts(report.file)).toMatch(/DejaVuSans\S*\s+CID TrueType\s+Identity-H\s+yes/);
    const text = pdfText(report.file);
    for (const typed of ['Převodovka Škoda', 'Jiří', 'Dvořák', 'Łukasz', 'Wójcik', 'Ağaoğlu', 'İnce', '⌀10 g6', 'Корпус редуктора', 'Lena \uFFFD\uFFFD']) {
      expect(text).toContain(typed);
    }
    expect(alerts).toEqual(['The PDF was saved. No report font has these characters, so they are printed as \uFFFD: 😀 (U+1F600), 𠀀 (U+20000)']);
    expect(errors).toEqual([]);
  });
});

describe('images and the font', () => {
  it('rasterises at 4 pixels per SVG unit from the size the text declares', async () => {
    const { page } = await openReportsPage();
    const sizes = await page.evaluate(async () => [
      await window.reportsTest!.rasterize(window.reportsTest!.diagramFixture),
      await window.reportsTest!.rasterize('<svg><circle cx="5" cy="5" r="5"/></svg>'),
    ]);
    expect(sizes).toEqual([
      { width: 1280, height: 672 },
      { width: 3200, height: 800 },
    ]);
  });

  it('a failed font load fails the export with its text, and the next export tries again', async () => {
    const { page } = await openReportsPage();
    await page.route('**/NotoSansSC*', (route) => route.abort());
    const failures = await page.evaluate(async () => [
      await window.reportsTest!.exportChainFailure('en-US'),
      await window.reportsTest!.exportChainFailure('zh-CN'),
    ]);
    expect(failures).toEqual([
      { name: 'PdfExportError', message: '无法加载 PDF 中文字体' },
      { name: 'PdfExportError', message: '无法加载 PDF 中文字体' },
    ]);
    await page.unroute('**/NotoSansSC*');
    const report = await exported(page, () => page.evaluate(() => window.reportsTest!.exportChain('en-US')));
    expectA4WithReportFont(report.file);
  });
});
