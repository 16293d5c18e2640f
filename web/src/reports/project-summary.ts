// The project summary's columns, shared by the summary dialog and the project report.
import type { Styles } from 'jspdf-autotable';
import type { SummaryRow } from './report-core';
import { reportCore } from './report-core';

type SummaryKey = Exclude<keyof SummaryRow, 'chainId'>;

export interface SummaryColumn {
  key: SummaryKey;
  label: string;
}

type StringsKey = keyof ReturnType<typeof reportCore.getReportStrings>;

// Chinese labels are fixed texts; English ones are fixed texts or vocabulary texts.
const columns: ReadonlyArray<{ key: SummaryKey; chinese: string; english: string | { strings: StringsKey } }> = [
  { key: 'chainLabel', chinese: '公差链', english: 'Tolerance Chain' },
  { key: 'axis', chinese: '轴向', english: { strings: 'axis' } },
  { key: 'description', chinese: '描述', english: { strings: 'description' } },
  { key: 'nominalGap', chinese: '名义结果 (μ)', english: { strings: 'nominalGap' } },
  { key: 'worstCaseTolerance', chinese: '极值公差', english: { strings: 'worstCaseTolerance' } },
  { key: 'rssTolerance', chinese: 'RSS 公差', english: 'RSS Tolerance' },
  { key: 'specLower', chinese: '规格下限', english: { strings: 'specLower' } },
  { key: 'specUpper', chinese: '规格上限', english: { strings: 'specUpper' } },
  { key: 'cp', chinese: 'Cp', english: 'Cp' },
  { key: 'cpk', chinese: 'Cpk', english: 'Cpk' },
  { key: 'targetCpk', chinese: '目标 Cpk', english: { strings: 'targetCpk' } },
  { key: 'outcome', chinese: '结论', english: { strings: 'conclusion' } },
];

const centeredSummaryKeys: ReadonlySet<SummaryKey> = new Set<SummaryKey>([
  'axis',
  'nominalGap',
  'worstCaseTolerance',
  'rssTolerance',
  'specLower',
  'specUpper',
  'cp',
  'cpk',
  'targetCpk',
  'outcome',
]);

export function isCenteredSummaryKey(key: string): boolean {
  return centeredSummaryKeys.has(key as SummaryKey);
}

export function summaryColumns(locale: string): SummaryColumn[] {
  const chinese = reportCore.reportLocale(locale) === 'zh-CN';
  const english = reportCore.getReportStrings('en-US');
  return columns.map(({ key, chinese: zh, english: en }) => ({
    key,
    label: chinese ? zh : typeof en === 'string' ? en : english[en.strings],
  }));
}

export function summaryHeadLabels(locale: string): string[] {
  return summaryColumns(locale).map((column) => column.label);
}

/** For each row, the texts of the twelve columns in order. */
export function summaryTableBody(rows: readonly SummaryRow[], locale: string): string[][] {
  const keys = summaryColumns(locale).map((column) => column.key);
  return rows.map((row) => keys.map((key) => row[key] ?? ''));
}

/** The label column is 28 mm wide; the others share the rest by their content. */
export function summaryColumnStyles(): Record<number, Partial<Styles>> {
  return Object.fromEntries(
    columns.map(({ key }, index) => {
      const style: Partial<Styles> = { halign: isCenteredSummaryKey(key) ? 'center' : 'left' };
      if (key === 'chainLabel') style.cellWidth = 28;
      return [index, style];
    }),
  );
}

interface OutcomeCounts {
  OK: number;
  NOK: number;
  NA: number;
}

export function countOutcomes(rows: readonly SummaryRow[]): OutcomeCounts {
  const counts: OutcomeCounts = { OK: 0, NOK: 0, NA: 0 };
  for (const row of rows) {
    if (row.outcome === 'OK') counts.OK += 1;
    else if (row.outcome === 'NOK') counts.NOK += 1;
    else counts.NA += 1;
  }
  return counts;
}
