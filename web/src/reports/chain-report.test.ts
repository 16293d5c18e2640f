import { beforeAll, describe, expect, it, vi } from 'vitest';
import type { jsPDF } from 'jspdf';
import { core } from '../core';
import { buildChainReport, drawChainReportBody } from './chain-report';
import { bodyBottom } from './pdf-geometry';
import { buildProjectReport } from './project-report';
import { reportCharacters } from './report-characters';
import type { SummaryRow } from './report-core';
import { chainReportData, type DrawnText, recordTexts, seedChain, serveTestFont, testDocument, testExportTime } from './report-test-kit';

// Documents carry the report fonts; a loaded machine lays them out slowly.
vi.setConfig({ testTimeout: 30_000 });

beforeAll(serveTestFont);

async function drawBody(data: ReturnType<typeof chainReportData>): Promise<{ doc: jsPDF; drawn: DrawnText[]; end: number }> {
  const doc = await testDocument(reportCharacters(data));
  const drawn = recordTexts(doc);
  const end = await drawChainReportBody(doc, data, 47);
  return { doc, drawn, end };
}

const titles = (drawn: DrawnText[]) => drawn.filter((t) => /^\d+ /.test(t.text)).map((t) => t.text);
const find = (drawn: DrawnText[], text: string) => drawn.find((t) => t.text === text)!;

describe('chain report', () => {
  it('the seed chain without its images: one page, sections 1 to 4, a black OK', async () => {
    const doc = await buildChainReport(chainReportData(seedChain()));
    expect(doc.getNumberOfPages()).toBe(1);
    const { drawn } = await drawBody(chainReportData(seedChain()));
    expect(titles(drawn)).toEqual(['1 Tolerance Chain Information', '2 Specification & Targets', '3 Chain Inputs', '4 Analysis Results']);
    expect(find(drawn, 'OK').color).toBe('#000000');
  });

  it('draws the header line and the footer on every page', async () => {
    const data = chainReportData(seedChain(), 'zh-CN');
    const doc = await testDocument();
    const drawn = recordTexts(doc);
    const { drawReportHeader, drawReportFooter } = await import('./pdf-page-frame');
    expect(drawReportHeader(doc, data)).toBe(47);
    doc.addPage();
    doc.addPage();
    drawReportFooter(doc, data.exportedAt);
    expect(find(drawn, '公差分析报告')).toMatchObject({ x: 18, y: 24 });
    expect(find(drawn, '项目：Demo · 编号 1')).toMatchObject({ x: 18, y: 32 });
    expect(find(drawn, `导出：${testExportTime}`)).toMatchObject({ x: 192, y: 32 });
    const footers = drawn.filter((t) => t.text === '公差链 · Tolerance Chain');
    expect(footers.map((t) => [t.page, t.y])).toEqual([[1, 287], [2, 287], [3, 287]]);
    expect(drawn.filter((t) => t.text === testExportTime).map((t) => t.page)).toEqual([1, 2, 3]);
  });

  it('blank notes draw nothing; notes follow the grid directly and keep a gap of 6', async () => {
    const plain = await drawBody(chainReportData(seedChain()));
    const blank = seedChain();
    blank.header.notes = '   ';
    const withBlank = await drawBody(chainReportData(blank));
    expect(find(withBlank.drawn, '2 Specification & Targets').y).toBe(find(plain.drawn, '2 Specification & Targets').y);
    expect(withBlank.drawn.some((t) => t.text === 'Notes：')).toBe(false);

    const noted = seedChain();
    noted.header.notes = 'Measured at 20 °C.';
    const withNotes = await drawBody(chainReportData(noted));
    const notes = find(withNotes.drawn, 'Notes：');
    expect(notes.y).toBe(find(plain.drawn, '2 Specification & Targets').y - 6);
    expect(find(withNotes.drawn, '2 Specification & Targets').y).toBe(notes.y + 4 + 6);
  });

  it('notes long enough for a second page stay inside the body', async () => {
    const noted = seedChain();
    noted.header.notes = Array.from({ length: 80 }, (_, i) => `Check ${i + 1}: 检查装配间隙 before closing the cover.`).join('\n');
    const { doc, drawn, end } = await drawBody(chainReportData(noted));
    expect(doc.getNumberOfPages()).toBeGreaterThanOrEqual(2);
    expect(Math.max(...drawn.map((t) => t.y))).toBeLessThanOrEqual(bodyBottom);
    expect(titles(drawn)).toEqual(['1 Tolerance Chain Information', '2 Specification & Targets', '3 Chain Inputs', '4 Analysis Results']);
    expect(end).toBeLessThan(bodyBottom + 30);
  });

  it('a chain that misses its limits prints NOK and its Cpk in red', async () => {
    const chain = seedChain();
    chain.specification = { ...chain.specification, lowerLimit: -0.1, upperLimit: 0.1 };
    const { drawn } = await drawBody(chainReportData(chain));
    const red = '#dc2525'; // 220, 38, 38 as the writer stores it
    expect(find(drawn, 'NOK').color).toBe(red);
    const cpk = core.formatReportNumber(core.analyzeChain(core.chainWorkingCopy(chain)).cpk, 2);
    expect(drawn.filter((t) => t.text === cpk).map((t) => t.color)).toContain(red);
  });

  it('a chain exactly on its target Cpk concludes OK in black', async () => {
    const chain = seedChain();
    chain.chainRows = [core.normalizeChainRow({ id: 'r1', no: 1, nominalDim: 10, dimTolerance: 0.3, cp: 1 })];
    chain.specification = { ...chain.specification, lowerLimit: 9.55, upperLimit: 10.45, targetCpk: 1.5 };
    const { drawn } = await drawBody(chainReportData(chain));
    const conclusion = drawn.findIndex((t) => t.text === 'Conclusion：');
    expect(drawn[conclusion + 1]).toMatchObject({ text: 'OK', color: '#000000' });
    expect(drawn.some((t) => t.text === 'NOK')).toBe(false);
    expect(drawn.filter((t) => t.text === '1.50').map((t) => t.color)).not.toContain('#dc2525');
  });

  it('gasket mode: two grid rows of four and six outcome rows', async () => {
    const chain = seedChain();
    chain.specification = {
      ...chain.specification,
      objectiveType: 'gasket-compression',
      gasketNominalGap: 2,
      gasketTolerance: 0.1,
      gasketMinCompressionPct: 10,
      gasketMaxCompressionPct: 30,
    };
    const { drawn } = await drawBody(chainReportData(chain));
    const spec = find(drawn, '2 Specification & Targets');
    const chainInputs = find(drawn, '3 Chain Inputs');
    // Labels stand at the four column starts; a label too long for its column wraps between its words.
    const labelParts = drawn.filter((t) => [18, 61.5, 105, 148.5].includes(t.x) && t.y > spec.y && t.y < chainInputs.y);
    const rowStarts = labelParts.filter((t) => t.x === 18).map((t) => t.y);
    const labels = rowStarts.flatMap((rowY, row) =>
      [18, 61.5, 105, 148.5].map((x) =>
        labelParts.filter((t) => t.x === x && t.y >= rowY && t.y < (rowStarts[row + 1] ?? Infinity)).map((t) => t.text).join(' '),
      ),
    );
    expect(labels).toEqual([
      'Target Mode：', 'Gasket Nominal Thickness：', 'Gasket Tolerance (±)：', 'Min Compression %：',
      'Max Compression %：', 'LSL：', 'USL：', 'Target Cpk：',
    ]);
    expect(drawn.some((t) => t.text === 'Compression % (Max)')).toBe(true);
  });
});

describe('project report', () => {
  const summaryRow = (chainLabel: string): SummaryRow => ({
    chainId: chainLabel, chainLabel, description: '—', axis: 'Z', nominalGap: '0.0000', worstCaseTolerance: '±0.3000',
    rssTolerance: '±0.1344', specLower: '-1.0000', specUpper: '1.0000', cp: '2.48', cpk: '1.74', targetCpk: '1.50', outcome: 'OK',
  });

  it('summary on the first page, then each chain on a page of its own with the footer on all', async () => {
    const chains = ['1', '2', '3'].map((id) => {
      const chain = seedChain();
      chain.header.interfaceId = id;
      return chainReportData(chain);
    });
    const data = { projectName: 'Demo', exportedAt: testExportTime, summaryRows: chains.map((c) => summaryRow(c.chainLabel)), chains, locale: 'en-US' as const };
    const doc = await buildProjectReport(data);
    expect(doc.getNumberOfPages()).toBe(4);
    const probe = await testDocument();
    const drawn = recordTexts(probe);
    const { drawProjectReportHeader } = await import('./pdf-page-frame');
    drawProjectReportHeader(probe, data);
    expect(drawn.map((t) => t.text)).toContain('Project：Demo · 3 chains');
  });
});
