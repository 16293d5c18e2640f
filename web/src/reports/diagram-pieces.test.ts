// A long chain's diagram in the chain report: at the content width in pieces cut between its
// rows, one a page under the section title, when its texts would print under 6 points whole.
import { zlibSync } from 'fflate';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import type { jsPDF } from 'jspdf';
import { core, type DiagramCut } from '../core';
import { diagramImageBox, drawChainReportBody } from './chain-report';
import { planDiagramPieces, printedPoints, svgBand } from './diagram-pieces';
import { bodyBottom, contentWidth } from './pdf-geometry';
import { reportCharacters } from './report-characters';
import { chainReportDataOf, projectReportDataOf } from './report-data';
import { diagramRowsChain } from './report-test-cases';
import { type DrawnText, recordTexts, seedChain, serveTestFont, testDocument, testExportTime } from './report-test-kit';

// No canvas here: the band each image shows is kept, its pixels one flat colour.
const rasterised: string[] = [];
vi.mock('./pdf-image', async (importOriginal) => {
  const original = await importOriginal<typeof import('./pdf-image')>();
  return {
    ...original,
    rasterizeForPrint: async (svg: string) => {
      rasterised.push(svg);
      const { width, height } = core.svgPixelSize(svg);
      return { width, height, deflatedRgb: Promise.resolve(zlibSync(new Uint8Array(3).fill(255))) };
    },
  };
});

vi.setConfig({ testTimeout: 60_000 });
beforeAll(serveTestFont);

interface PlacedImage {
  page: number;
  y: number;
  width: number;
  height: number;
  /** The band of the drawing it shows, in drawing units. */
  top: number;
  bottom: number;
}

const viewBoxOf = (svg: string) => /viewBox="([^"]*)"/.exec(svg)![1]!.split(' ').map(Number);

async function drawnReport(rowCount: number | 'seed') {
  const chain = rowCount === 'seed' ? seedChain() : diagramRowsChain(rowCount);
  const copy = core.chainWorkingCopy(chain);
  const data = { ...chainReportDataOf('Demo', core.formatChainLabel(chain, 'en-US'), copy, core.analyzeChain(copy), testExportTime, 'en-US'), distributionChartSvg: null };
  const doc = await testDocument(reportCharacters(data));
  const drawn = recordTexts(doc);
  const images: PlacedImage[] = [];
  const addImage = doc.addImage.bind(doc);
  doc.addImage = ((...args: Parameters<jsPDF['addImage']>) => {
    const [, , , y, width, height] = args as unknown as [unknown, unknown, number, number, number, number];
    const [, top, , bandHeight] = viewBoxOf(rasterised[rasterised.length - 1]!) as [number, number, number, number];
    images.push({ page: doc.getCurrentPageInfo().pageNumber, y, width, height, top, bottom: top + bandHeight });
    return addImage(...args);
  }) as jsPDF['addImage'];
  await drawChainReportBody(doc, data, 47);
  return { data, drawn, images, svg: data.diagramSvg! };
}

/** The drawing's texts with their y and size; "row" for the rows' labels (set bold), else "summary". */
function textsOf(svg: string): Array<{ text: string; y: number; size: number; kind: 'row' | 'summary' }> {
  const root = new DOMParser().parseFromString(svg, 'image/svg+xml');
  return [...root.querySelectorAll('text')].map((text) => ({
    text: text.textContent ?? '',
    y: Number(text.getAttribute('y')),
    size: Number(text.getAttribute('font-size')),
    kind: text.getAttribute('font-weight') === '600' ? ('row' as const) : ('summary' as const),
  }));
}

const titleText = '4 Tolerance Chain Diagram';
const titlesOn = (drawn: DrawnText[], page: number) => drawn.filter((t) => t.text === titleText && t.page === page);

describe('the diagram of a long chain', () => {
  it.each([15, 60, 300])('%i rows: its texts print at 6 points or more, every row in one piece', async (rows) => {
    const { drawn, images, svg } = await drawnReport(rows);
    const [, , drawingWidth, drawingHeight] = viewBoxOf(svg) as [number, number, number, number];
    if (rows === 15) expect(images).toHaveLength(1);
    else expect(images.length).toBeGreaterThan(rows / 30);
    for (const image of images) {
      // An 8-unit label, as wide as the content.
      expect(image.width).toBeCloseTo(contentWidth, 6);
      expect(printedPoints(8, drawingWidth, image.width)).toBeGreaterThanOrEqual(6);
      expect(image.height / image.width).toBeCloseTo((image.bottom - image.top) / drawingWidth, 9);
      expect(image.y + image.height).toBeLessThanOrEqual(bodyBottom);
      const [title] = titlesOn(drawn, image.page);
      expect(title, `page ${image.page}`).toBeDefined();
      expect(image.y).toBeCloseTo(title!.y + 4, 6);
    }
    // One piece a page, the pieces tiling the drawing top to bottom.
    expect(images.map((image) => image.page)).toEqual(images.map((_, index) => images[0]!.page + index));
    expect(images.map((image) => [image.top, image.bottom]).flat()).toEqual([0, ...images.slice(1).flatMap((image) => [image.top, image.top]), drawingHeight]);

    const texts = textsOf(svg);
    expect(texts.filter((t) => t.kind === 'row')).toHaveLength(rows);
    for (const text of texts) {
      const holding = images.filter((image) => text.y - text.size / 2 < image.bottom && text.y + text.size / 2 > image.top);
      expect(holding, `"${text.text}" at ${text.y}`).toHaveLength(1);
      if (text.kind === 'summary') expect(holding[0]).toBe(images[images.length - 1]);
    }
    // The analysis follows the last piece.
    const analysis = drawn.find((t) => t.text === '5 Analysis Results')!;
    const last = images[images.length - 1]!;
    expect(analysis.page).toBeGreaterThanOrEqual(last.page);
    if (analysis.page === last.page) expect(analysis.y).toBeGreaterThan(last.y + last.height);
  });

  it('the project report draws each chain with the cuts of its diagram', async () => {
    const project = { ...core.createProject('Demo', false, 'en-US'), chains: [seedChain(), diagramRowsChain(60)] };
    const data = projectReportDataOf(project, testExportTime, 'en-US');
    const { chainRows, specification } = project.chains[1]!;
    const analysis = core.analyzeChain(core.chainWorkingCopy(project.chains[1]!));
    expect(data.chains[1]!.diagramCuts).toEqual(core.chainDiagramCuts(chainRows, specification, analysis));
    expect(data.chains[1]!.diagramCuts).toHaveLength(59);
  });

  it('a diagram whose texts print at 6 points in its box keeps its size and place', async () => {
    const { drawn, images, svg } = await drawnReport('seed');
    const fitted = core.fitImageSize(core.svgPixelSize(svg), diagramImageBox);
    const title = drawn.find((t) => t.text === titleText)!;
    expect(images).toEqual([{ page: title.page, y: title.y + 4, ...fitted, top: 0, bottom: core.svgPixelSize(svg).height }]);
    expect(printedPoints(7, core.svgPixelSize(svg).width, fitted.width)).toBeGreaterThanOrEqual(6);
  });
});

describe('pieces of a drawing', () => {
  // Ten rows of 30 units under a top of 10 and above a summary of 60; 1 unit to the millimetre.
  const rowCuts: DiagramCut[] = Array.from({ length: 9 }, (_, i) => ({ y: 40 + 30 * i, betweenRows: true }));
  const height = 370;
  const rooms = (first: number, full: number) => ({ heightMm: (units: number) => units, first, full });
  const bands = (pieces: ReturnType<typeof planDiagramPieces>) => pieces.map(({ top, bottom, newPage }) => `${top}-${bottom}${newPage ? ' new' : ''}`);

  it.each([
    ['fits the room left', rowCuts, rooms(400, 500), ['0-370']],
    ['fits a page of its own: moves there whole', rowCuts, rooms(200, 500), ['0-370 new']],
    ['taller than a page: as many rows a page as fit', rowCuts, rooms(200, 150), ['0-190', '190-280 new', '280-370 new']],
    ['the first row does not fit the room left', rowCuts, rooms(20, 250), ['0-250 new', '250-370 new']],
    [
      'a row taller than a page: cut between its label lines, rows kept whole where they fit',
      [{ y: 40, betweenRows: true }, ...[100, 160, 220, 280].map((y) => ({ y, betweenRows: false })), { y: 340, betweenRows: true }],
      rooms(100, 100),
      ['0-40', '40-100 new', '100-160 new', '160-220 new', '220-280 new', '280-370 new'],
    ],
    ['no cut short enough: the band fills a page by itself', [], rooms(300, 300), ['0-370']],
  ])('%s', (_, cuts, room, expected) => {
    expect(bands(planDiagramPieces(height, cuts, room))).toEqual(expected);
  });
});

describe('the markup of a band', () => {
  it('narrows the root view box and height and leaves the rest', () => {
    const svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 520 900" width="520" height="900" role="img"><rect height="12" y="400"/></svg>';
    expect(svgBand(svg, 300.5, 640)).toBe(
      '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 300.5 520 339.5" width="520" height="339.5" role="img"><rect height="12" y="400"/></svg>',
    );
  });
});
