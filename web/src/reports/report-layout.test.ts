// The finished reports of hostile data, read back with pdftotext: every word inside the content
// width, no word over another, every number whole and every typed character in the text layer.
import { beforeAll, describe, expect, it, vi } from 'vitest';
import type { jsPDF } from 'jspdf';
import { core, type LocaleId, type Project } from '../core';
import { capabilityTableRows } from './analysis-section';
import { buildChainInputRows, chainInputTableHead } from './chain-input-table';
import { buildChainReport } from './chain-report';
import { contentRight, margin } from './pdf-geometry';
import { carriesInOrder, overlappingWords, readPdf, tableFaults } from './pdf-reading-test-kit';
import { buildProjectReport } from './project-report';
import { summaryHeadLabels } from './project-summary';
import { chainReportDataOf, projectReportDataOf } from './report-data';
import { hostileCases, longProject, unprintable, withUnprintable } from './report-test-cases';
import { serveTestFont, testExportTime } from './report-test-kit';
import { missingCharacters, replacementCharacter } from './report-typeface';
import { unprintableMessage } from './unprintable-characters';

// Each case builds a report of up to a hundred pages first: minutes on a loaded machine.
vi.setConfig({ testTimeout: 60_000, hookTimeout: 180_000 });
beforeAll(serveTestFont);

/** The data as the export buttons make them, without the two images (no canvas here). */
function chainReport(project: Project, locale: LocaleId): Promise<jsPDF> {
  const chain = project.chains[0]!;
  const copy = core.chainWorkingCopy(chain);
  const data = chainReportDataOf(project.projectName, core.formatChainLabel(chain, locale), copy, core.analyzeChain(copy), testExportTime, locale);
  return buildChainReport({ ...data, diagramSvg: null, distributionChartSvg: null });
}

function projectReport(project: Project, locale: LocaleId): Promise<jsPDF> {
  const data = projectReportDataOf(project, testExportTime, locale);
  return buildProjectReport({ ...data, chains: data.chains.map((chain) => ({ ...chain, diagramSvg: null, distributionChartSvg: null })) });
}

/** What the user typed into the project: its name, the chains' headers and rows. */
function typedTexts(project: Project): string[] {
  return [
    project.projectName,
    ...project.chains.flatMap(({ header, chainRows }) => [
      header.interfaceId, header.axis, header.calculatedInterface, header.documentCode, header.responsibleDesigners, header.version,
      header.date, header.notes,
      ...chainRows.flatMap((row) => (row.itemType === 'shaft-hole'
        ? [row.partCode, row.description, row.shaftPartCode, row.shaftDescription]
        : [row.partCode, row.description])),
    ]),
  ].filter((text) => text.trim() !== '');
}

const isNumber = (text: string) => /^[±+-]?\d+\.\d+$/.test(text);

/** Every number the reports of these chains print: the inputs, the specification, the results, the summary. */
function printedNumbers(project: Project, locale: LocaleId, withSummary: boolean): string[] {
  const numbers = project.chains.flatMap((chain) => {
    const copy = core.chainWorkingCopy(chain);
    const analysis = core.analyzeChain(copy);
    return [
      ...buildChainInputRows(copy.chainRows, locale).flatMap((line) => line.map((cell) => cell.content)),
      ...core.specificationPairs(copy.specification, locale).map(([, value]) => value),
      ...core.outcomeSummaryPairs(analysis, copy.specification, locale, { plainLabels: true }).map(([, value]) => value),
      ...capabilityTableRows(analysis, locale).map(([, value]) => value),
    ];
  });
  const summary = withSummary ? core.buildSummaryRows(project, locale).flatMap((row) => Object.values(row)) : [];
  return [...new Set([...numbers, ...summary].filter(isNumber))];
}

/** The first two words of a chain's label ("ID 12", "编号 12"): the key of its summary row. */
const labelKey = (label: string) => label.split(' ').slice(0, 2).join(' ');

/** The table that may run over pages: a chain report's inputs, a project report's summary. */
function longTable(project: Project, locale: LocaleId, summary: boolean): { heads: string[]; keys: string[] } {
  if (summary) return { heads: summaryHeadLabels(locale), keys: project.chains.map((chain) => labelKey(core.formatChainLabel(chain, locale))) };
  const rows = project.chains[0]!.chainRows;
  return { heads: chainInputTableHead(locale), keys: rows.map((row) => String(row.no)) };
}

const reports = hostileCases.flatMap((hostile) => [
  { name: `chain report: ${hostile.name}`, locale: hostile.locale, project: hostile.project, build: chainReport, summary: false, chains: 1 },
  { name: `project report: ${hostile.name}`, locale: hostile.locale, project: hostile.project, build: projectReport, summary: true, chains: Infinity },
]);
for (const locale of ['en-US', 'zh-CN'] as const) {
  const project = () => longProject(20, locale);
  reports.push({ name: `project report of 20 long chains, ${locale}`, locale, project, build: projectReport, summary: true, chains: Infinity });
}

describe.each(reports)('$name', ({ locale, project, build, summary, chains }) => {
  let read: ReturnType<typeof readPdf>;
  let made: Project;
  beforeAll(async () => {
    made = project();
    const doc = await build(made, locale);
    expect([...missingCharacters(doc)]).toEqual([]);
    read = readPdf(doc);
  });
  const reported = () => ({ ...made, chains: made.chains.slice(0, chains) });

  it('keeps every word between 18 and 192 mm', () => {
    const outside = read.words.filter((word) => word.xMin < margin - 0.05 || word.xMax > contentRight + 0.05);
    expect(outside.map((word) => `${word.text} (${word.xMin.toFixed(1)}–${word.xMax.toFixed(1)} mm, page ${word.page})`)).toEqual([]);
  });

  it('draws no word over another', () => {
    expect(overlappingWords(read.words).map(([a, b]) => `${a.text} / ${b.text} (page ${a.page})`)).toEqual([]);
  });

  it('prints every number whole', () => {
    const tokens = new Set(read.words.flatMap((word) => word.text.split(/[：~]/)));
    expect(printedNumbers(reported(), locale, summary).filter((number) => !tokens.has(number))).toEqual([]);
  });

  it('breaks table heads only between words', () => {
    const s = core.getReportStrings(locale);
    const heads = [...chainInputTableHead(locale), s.outcomeSummary, s.outcomeCapability, ...(summary ? summaryHeadLabels(locale) : [])];
    const tokens = new Set(read.words.map((word) => word.text));
    expect([...new Set(heads.flatMap((head) => head.split(' ')))].filter((word) => !tokens.has(word))).toEqual([]);
  });

  it('begins every page of its long table with the head, and the first row there with its key', () => {
    const { heads, keys } = longTable(made, locale, summary);
    expect(tableFaults(read.words, heads, keys)).toEqual([]);
  });

  it('embeds the report font once, and every font it lists', () => {
    expect(read.fonts.filter((font) => font.name.endsWith('NotoSansSC'))).toHaveLength(1);
    expect(read.fonts.filter((font) => !font.embedded)).toEqual([]);
    expect(new Set(read.fonts.map((font) => font.name)).size).toBe(read.fonts.length);
  });

  it('carries every typed character in the text layer, in order', () => {
    expect(typedTexts(reported()).filter((typed) => !carriesInOrder(read.raw, typed))).toEqual([]);
    expect(read.raw).not.toContain(replacementCharacter);
  });
});

describe('characters no font has', () => {
  it('print as the replacement mark and are kept for the message after the export', async () => {
    const doc = await chainReport(withUnprintable(hostileCases[0]!.project()), 'en-US');
    expect([...missingCharacters(doc)]).toEqual([...unprintable]);
    const { raw } = readPdf(doc);
    expect(raw).toContain(`Lena ${replacementCharacter}${replacementCharacter}`);
    expect(unprintableMessage(missingCharacters(doc), 'en-US')).toBe(
      'The PDF was saved. No report font has these characters, so they are printed as \uFFFD: 😀 (U+1F600), 𠀀 (U+20000)',
    );
    expect(unprintableMessage(missingCharacters(doc), 'zh-CN')).toBe('PDF 已保存。报告字体中没有以下字符，已用 \uFFFD 代替：😀 (U+1F600), 𠀀 (U+20000)');
    expect(unprintableMessage(new Set(), 'en-US')).toBeUndefined();
  });
});
