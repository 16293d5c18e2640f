import { beforeAll, describe, expect, it, vi } from 'vitest';
import { core, type ChainRow, type LocaleId, type ToleranceChain } from '../core';
import { chainInputNotice } from '../model/input-notice';
import type { UnreadableText } from '../model/unreadable-texts';
import { drawChainReportBody } from './chain-report';
import { reportCharacters } from './report-characters';
import { chainReportDataOf, projectReportDataOf } from './report-data';
import { recordTexts, seedChain, serveTestFont, testDocument, testExportTime } from './report-test-kit';

// Documents carry the report fonts; a loaded machine lays them out slowly.
vi.setConfig({ testTimeout: 30_000 });
beforeAll(serveTestFont);

const red = '#dc2525'; // 220, 38, 38 as the writer stores it

/** The seed chain with the given row fields emptied, as the store holds a field of unreadable text. */
function chainWith(emptied: [row: number, field: keyof ChainRow][], locale: LocaleId = 'en-US'): ToleranceChain {
  const chain = seedChain(locale);
  for (const [row, field] of emptied) chain.chainRows[row] = { ...chain.chainRows[row]!, [field]: null };
  return chain;
}

const textsOf = (chain: ToleranceChain, fields: [row: number, field: string][]): UnreadableText[] =>
  fields.map(([row, field]) => ({ chainId: chain.id, rowId: chain.chainRows[row]!.id, field, text: '0,35' }));

/** The report body of `chain` as Export PDF builds it, with the texts drawn on it. */
async function drawnBody(chain: ToleranceChain, texts: UnreadableText[], locale: LocaleId = 'en-US') {
  // The store's working copy: read once, then edited, so an emptied Cp stays empty.
  const copy = { header: chain.header, specification: chain.specification, chainRows: chain.chainRows };
  const analysis = core.analyzeChain(copy);
  const notice = chainInputNotice(texts, chain.id, copy, analysis);
  // Without its images, which the page rasterises through a canvas.
  const data = {
    ...chainReportDataOf('Demo', core.formatChainLabel(chain, locale), copy, analysis, testExportTime, locale, notice),
    diagramSvg: null,
    distributionChartSvg: null,
  };
  const doc = await testDocument(reportCharacters(data));
  const drawn = recordTexts(doc);
  await drawChainReportBody(doc, data, 47);
  // What was drawn after the analysis section's title, in the order drawn.
  const title = drawn.findIndex((d) => d.text.endsWith(locale === 'en-US' ? ' Analysis Results' : ' 分析结果'));
  return { data, drawn, analysis: drawn.slice(title + 1) };
}

describe('the chain report of a chain with unreadable text', () => {
  it('prints the notice in red in place of the conclusion, and no red Cpk', async () => {
    const chain = chainWith([[1, 'dimTolerance']]);
    // What the page would conclude, taking the tolerance as empty.
    expect(core.analyzeChain(chain).analysisOutcome).toBe('OK');
    const { data, analysis } = await drawnBody(chain, textsOf(chain, [[1, 'dimTolerance']]));
    expect(data.analysis.analysisOutcome).toBe('NA');
    const notice = 'No conclusion while these fields hold text that is not a number：Row 2 Tolerance';
    expect(analysis[0]).toMatchObject({ text: notice, x: 18, color: red });
    expect(analysis.some((t) => t.text.startsWith('Conclusion'))).toBe(false);
    // The range line keeps its place below, and the table's figures stay black.
    expect(analysis[1]!.text).toBe('Spec：-1.0000 ~ 1.0000');
    expect(analysis[1]!.y - analysis[0]!.y).toBe(5.5);
    expect(analysis.slice(1).every((t) => t.color === '#000000')).toBe(true);
  });

  it('names many fields over as many lines as they need, inside the body', async () => {
    const fields: [number, keyof ChainRow][] = [
      [0, 'dimTolerance'], [0, 'cp'], [1, 'no'], [1, 'nominalDim'], [1, 'dimTolerance'], [1, 'cp'],
      [2, 'holeNominal'], [2, 'holeTolerance'], [2, 'shaftTolerance'], [2, 'shaftCp'],
    ];
    const chain = chainWith(fields, 'zh-CN');
    const { analysis } = await drawnBody(chain, textsOf(chain, fields), 'zh-CN');
    const runs = analysis.filter((t) => t.color === red);
    const baselines = [...new Set(runs.map((t) => t.y))];
    expect(baselines.length).toBeGreaterThan(1);
    // Each line starts at the body's left edge; a line's runs and the lines read as the notice.
    expect(baselines.map((y) => Math.min(...runs.filter((t) => t.y === y).map((t) => t.x)))).toEqual(baselines.map(() => 18));
    const words = (text: string) => text.replace(/ /g, '');
    expect(words(runs.map((t) => t.text).join(''))).toBe(
      words('以下字段中的文字不是数字，修正前不给出结论：第 1 行 公差 · 第 1 行 Cp · 第 2 位的行 No. · 第 2 位的行 名义尺寸 · 第 2 位的行 公差 · ' +
          '第 2 位的行 Cp · 第 3 行 孔 名义尺寸 · 第 3 行 孔 公差 · 第 3 行 轴 公差 · 第 3 行 轴 Cp'),
    );
    const range = analysis.find((t) => t.text.startsWith('规格：'))!;
    expect(range.y - baselines.at(-1)!).toBe(5.5);
  });

  it('keeps the conclusion of a chain whose Cp of 0 leaves σ infinite, and says why below it', async () => {
    const chain = seedChain();
    chain.chainRows[0] = { ...chain.chainRows[0]!, cp: 0 };
    const { analysis } = await drawnBody(chain, []);
    const verdict = core.outcomeLabel(core.analyzeChain(chain).analysisOutcome);
    expect(analysis.slice(0, 3).map((t) => t.text)).toEqual(['Conclusion：', verdict, 'σ, Cp and Cpk are NA because a Cp must be above 0：Row 1 Cp']);
    expect(analysis[2]!.y).toBeGreaterThan(analysis[0]!.y);
    expect(analysis[2]!.color).toBe(red);
  });
});

describe('the project report of chains with unreadable text', () => {
  it('shows NA in the summary and the notice in the body of those chains only', () => {
    const project = core.createProject('Demo', true, 'en-US');
    project.chains.push(core.createChain('2', true, 'en-US'));
    const withText = chainWith([[1, 'dimTolerance']]);
    project.chains[0] = { ...project.chains[0]!, chainRows: withText.chainRows };
    const texts = textsOf(project.chains[0]!, [[1, 'dimTolerance']]);
    const data = projectReportDataOf(project, testExportTime, 'en-US', texts);
    expect(data.summaryRows.map((r) => r.outcome)).toEqual(['NA', 'OK']);
    expect(data.chains.map((c) => [c.analysis.analysisOutcome, c.inputNotice?.withheld])).toEqual([['NA', true], ['OK', false]]);
  });
});
