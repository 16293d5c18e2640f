// Where the page breaks fall: a section title stays on the page where its table begins, and the
// distribution chart goes onto the table's page, smaller, when that page has room for most of it.
import { zlibSync } from 'fflate';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import type { jsPDF } from 'jspdf';
import { core } from '../core';
import { drawAnalysisSection } from './analysis-section';
import { drawChainReportBody } from './chain-report';
import { bodyBottom } from './pdf-geometry';
import { reportCharacters } from './report-characters';
import { chainReportData, type DrawnText, recordTexts, seedChain, serveTestFont, testDocument } from './report-test-kit';

// No canvas here: an image of the drawing's declared size, in one flat colour.
vi.mock('./pdf-image', async (importOriginal) => {
  const original = await importOriginal<typeof import('./pdf-image')>();
  return {
    ...original,
    rasterizeForPrint: async (svg: string) => {
      const { width, height } = core.svgPixelSize(svg);
      return { width, height, deflatedRgb: Promise.resolve(zlibSync(new Uint8Array(width * height * 3).fill(255))) };
    },
  };
});

vi.setConfig({ testTimeout: 60_000 });
beforeAll(serveTestFont);

interface PlacedImage {
  page: number;
  y: number;
  height: number;
}

function recordImages(doc: jsPDF): PlacedImage[] {
  const placed: PlacedImage[] = [];
  const original = doc.addImage.bind(doc);
  doc.addImage = ((...args: Parameters<jsPDF['addImage']>) => {
    const [, , , y, , height] = args as unknown as [unknown, unknown, number, number, number, number];
    placed.push({ page: doc.getCurrentPageInfo().pageNumber, y, height });
    return original(...args);
  }) as jsPDF['addImage'];
  return placed;
}

const chartSvg = '<svg viewBox="0 0 320 168"></svg>';
const pageOf = (drawn: DrawnText[], text: string) => drawn.find((t) => t.text === text)?.page;

describe('page breaks', () => {
  it('the chain-input title stands on the page of the table head and first row, wherever the notes end', async () => {
    for (let lines = 40; lines <= 70; lines += 1) {
      const chain = seedChain();
      // A shaft-and-hole row first: its two lines move to the next page together.
      const [first, second, pair] = chain.chainRows;
      chain.chainRows = [pair!, first!, second!];
      chain.header.notes = Array.from({ length: lines }, (_, i) => `Check ${i + 1}`).join('\n');
      const data = chainReportData(chain);
      const doc = await testDocument(reportCharacters(data));
      const drawn = recordTexts(doc);
      await drawChainReportBody(doc, data, 47);
      const title = drawn.find((t) => t.text === '3 Chain Inputs')!;
      expect(pageOf(drawn, 'No.'), `notes of ${lines} lines`).toBe(title.page);
      expect(drawn.find((t) => t.text.startsWith('Hole/Shaft'))?.page, `notes of ${lines} lines`).toBe(title.page);
    }
  });

  it('the analysis title and its outcome table share a page; the chart joins them when most of it fits', async () => {
    const chain = seedChain();
    const data = { ...chainReportData(chain), distributionChartSvg: chartSvg };
    let shrunk = 0;
    for (let y = 120; y <= 240; y += 4) {
      const doc = await testDocument(reportCharacters(data));
      const drawn = recordTexts(doc);
      const images = recordImages(doc);
      await drawAnalysisSection(doc, data, 5, y);
      const titlePage = pageOf(drawn, '5 Analysis Results');
      expect(pageOf(drawn, 'Process Capability'), `from y ${y}`).toBe(titlePage);
      const tableEnd = Math.max(...drawn.filter((t) => t.page === pageOf(drawn, 'Cpk')).map((t) => t.y));
      const chart = images[0]!;
      expect(chart.y + chart.height).toBeLessThanOrEqual(bodyBottom);
      // Full size is 90 mm high; the chart stays with the table while two thirds of that fit
      // below the table's last baseline: its row's foot, two gaps of 6, the subheading and 2 below.
      const room = bodyBottom - tableEnd - 21;
      if (room >= 61) expect(chart.page, `from y ${y}`).toBe(pageOf(drawn, 'Cpk'));
      if (chart.page === pageOf(drawn, 'Cpk') && chart.height < 90) shrunk += 1;
      if (chart.height < 90) expect(chart.height).toBeGreaterThanOrEqual(60 - 1e-9);
    }
    expect(shrunk).toBeGreaterThan(0);
  });
});
