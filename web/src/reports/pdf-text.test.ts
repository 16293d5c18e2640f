import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { jsPDF } from 'jspdf';
import { bodyBottom } from './pdf-geometry';
import { drawKeyValueGrid, ensurePageSpace, lineHeightMm, setReportFont } from './pdf-text';
import { recordTexts, testDocument } from './report-test-kit';

// Documents carry the 2 MB report font; a loaded machine lays them out slowly.
vi.setConfig({ testTimeout: 30_000 });

let doc: jsPDF;
beforeEach(async () => {
  doc = await testDocument();
});

describe('ensurePageSpace', () => {
  it.each([
    [200, 67, 200, 1],
    [200, 67.01, 18, 2],
    [47, 0, 47, 1],
    [267, 0, 267, 1],
    [267.01, 0, 18, 2],
  ])('at y %d needing %d continues at %d on page %d', (y, needed, expectedY, pages) => {
    expect(ensurePageSpace(doc, y, needed)).toBe(expectedY);
    expect(doc.getNumberOfPages()).toBe(pages);
  });
});

describe('lineHeightMm', () => {
  it('is 1.15 times the font size in millimetres', () => {
    setReportFont(doc, 9, 'normal');
    expect(lineHeightMm(doc)).toBeCloseTo(3.65125, 10);
  });
});

describe('drawKeyValueGrid', () => {
  it('rows of four and three in aligned columns, blank values as a dash, 4 per line and 1.5 per row', () => {
    const drawn = recordTexts(doc);
    const pairs = [['ID', '1'], ['Axis', 'Z'], ['Description', '   '], ['Drawing No.', ''], ['Owner', 'Lena'], ['Version', '1.0'], ['Date', '2026-12-14']] as const;
    const end = drawKeyValueGrid(doc, pairs, 51);
    expect(drawn.filter((t) => t.text.endsWith('：')).map((t) => [t.x, t.y])).toEqual([
      [18, 53.5], [61.5, 53.5], [105, 53.5], [148.5, 53.5],
      [18, 59], [61.5, 59], [105, 59],
    ]);
    expect(drawn.filter((t) => t.text === '—')).toHaveLength(2);
    expect(end).toBe(59 + 5.5 + 6);
  });

  it('a row layout divides each row among its own pairs', () => {
    const drawn = recordTexts(doc);
    drawKeyValueGrid(doc, [['Target Mode', 'Limits'], ['LSL', '-1'], ['USL', '1'], ['Target Cpk', '1.50']], 100, 4, 6, [1, 3]);
    expect(drawn.filter((t) => t.text.endsWith('：')).map((t) => t.x)).toEqual([18, 18, 76, 134]);
  });

  it('a label wider than its column pushes the value right and leaves it at least 8 mm', () => {
    const drawn = recordTexts(doc);
    drawKeyValueGrid(doc, [['A label far too long for a quarter column', 'value that wraps'], ['B', 'b'], ['C', 'c'], ['D', 'd']], 51);
    setReportFont(doc, 9, 'bold');
    const labelWidth = doc.getTextWidth('A label far too long for a quarter column：');
    const value = drawn[1]!; // the value's first line, right after its label
    expect(value.x).toBeCloseTo(18 + labelWidth + 0.5, 6);
    setReportFont(doc, 9, 'normal');
    for (const line of drawn.filter((t) => t.x === value.x)) expect(doc.getTextWidth(line.text)).toBeLessThanOrEqual(8.001);
  });

  it('a grid that runs past the body goes on on a new page, never below 267', () => {
    const drawn = recordTexts(doc);
    const long = Array.from({ length: 60 }, (_, i) => `line${i}`).join('\n');
    const end = drawKeyValueGrid(doc, [['Notes', long]], 240, 1);
    expect(doc.getNumberOfPages()).toBe(2);
    expect(Math.max(...drawn.map((t) => t.y))).toBeLessThanOrEqual(bodyBottom);
    const second = drawn.filter((t) => t.page === 2);
    expect(second[0]!.y).toBe(20.5);
    expect(end).toBeGreaterThan(20.5);
  });
});
