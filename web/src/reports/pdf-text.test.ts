import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { jsPDF } from 'jspdf';
import { bodyBottom } from './pdf-geometry';
import { drawKeyValueGrid, ensurePageSpace, lineHeightMm, setReportFont } from './pdf-text';
import { recordTexts, testDocument } from './report-test-kit';

// Documents carry the report fonts; a loaded machine lays them out slowly.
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

  it.each([
    ['a number', 'Gasket Nominal Thickness', '1.5000'],
    ['a long number', 'Gasket Tolerance (±)', '±12345.6789'],
    ['free text', 'Drawing No.', 'GB-200-RBC-ASSY-0042-REV-C-SHEET-3-OF-7'],
  ])('a label too wide beside %s wraps between its words; the value stays in its column', (_, label, value) => {
    const drawn = recordTexts(doc);
    drawKeyValueGrid(doc, [['Target Mode', 'Gasket Compression'], [label, value], ['C', 'c'], ['D', 'd']], 51);
    const column = drawn.filter((t) => t.x >= 61.5 && t.x < 105);
    const labelLines = column.filter((t) => t.x === 61.5).map((t) => t.text);
    expect(labelLines.join(' ')).toBe(`${label}：`);
    const valueLines = column.filter((t) => t.x > 61.5);
    setReportFont(doc, 9, 'normal');
    // Every value line ends 1 mm before the next column; a number stands whole on the label's last line.
    for (const line of valueLines) expect(line.x + doc.getTextWidth(line.text)).toBeLessThanOrEqual(105 - 1 + 1e-6);
    if (!value.startsWith('GB')) expect(valueLines.map((t) => [t.text, t.y])).toEqual([[value, column.filter((t) => t.x === 61.5).at(-1)!.y]]);
    else expect(valueLines.map((t) => t.text).join('')).toBe(value);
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
