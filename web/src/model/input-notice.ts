// What a chain's figures rest on that the user did not enter as a usable number: fields whose
// text was not read (the chain then has no verdict), and Cp values that leave σ infinite. The
// results panel and the reports name these fields; the verdict is withheld for the first kind.
import type { AnalysisResult, ChainRow, SummaryRow } from '../core';
import { fieldStands, rowNumberFields, specificationNumberFields, textsOf, type ChainFields, type UnreadableText } from './unreadable-texts';

export type InputProblem = 'unreadable' | 'cpNotAboveZero';

export interface NoticeField {
  problem: InputProblem;
  field: string;
  /** The field's row: its number (null when it has none) and its place from 1; none for the specification's. */
  row?: { no: number | null; position: number };
}

export interface InputNotice {
  /** Unreadable text stands in the chain: its figures rest on values taken as empty, so it has no verdict. */
  withheld: boolean;
  /** The specification's fields first, then the rows' in chain order, each in the order shown. */
  fields: NoticeField[];
}

export const noInputNotice: InputNotice = { withheld: false, fields: [] };

/**
 * A Cp that the analysis cannot divide by: 0, −0, or one so small that 1 / (3 Cp) overflows
 * (1e-320). Any of them makes the σ of a toleranced size infinite.
 */
export function isUnusableCp(value: unknown): boolean {
  return typeof value === 'number' && !Number.isFinite(1 / (3 * Math.abs(value)));
}

const cpFields: Record<ChainRow['itemType'], readonly (keyof ChainRow)[]> = {
  linear: ['cp'],
  'shaft-hole': ['holeCp', 'shaftCp'],
};

/** The Cp fields that leave a row's variance infinite; looked for only when σ is infinite. */
function unusableCpFields(chain: ChainFields, analysis: AnalysisResult): NoticeField[] {
  if (Number.isFinite(analysis.rssTolerance)) return [];
  const found: NoticeField[] = [];
  chain.chainRows.forEach((row, index) => {
    if (Number.isFinite(analysis.rowMetrics[row.id]?.variance ?? 0)) return;
    const fields = rowNumberFields(row).filter((field) => (cpFields[row.itemType] as readonly string[]).includes(field));
    for (const field of fields) {
      if (isUnusableCp(row[field as keyof ChainRow])) found.push({ problem: 'cpNotAboveZero', field, row: { no: row.no, position: index + 1 } });
    }
  });
  return found;
}

/** Where a field stands in the order the workspace shows it: the specification's first. */
function orderOf(field: NoticeField, chain: ChainFields): [number, number] {
  if (!field.row) return [0, specificationNumberFields(chain.specification).indexOf(field.field)];
  const row = chain.chainRows[field.row.position - 1]!;
  return [field.row.position, rowNumberFields(row).indexOf(field.field)];
}

/**
 * The notice of one chain: its standing unreadable texts among `texts`, and its Cp values that
 * leave σ infinite. Costs a look-up per text of the chain, and a pass over the rows only while
 * σ is infinite, so a keystroke in a long chain without either costs next to nothing.
 */
export function chainInputNotice(
  texts: readonly UnreadableText[],
  chainId: string,
  chain: ChainFields,
  analysis: AnalysisResult,
): InputNotice {
  const unreadable: NoticeField[] = [];
  for (const text of textsOf(texts, chainId)) {
    if (!fieldStands(text, chain)) continue;
    if (text.rowId === undefined) {
      unreadable.push({ problem: 'unreadable', field: text.field });
      continue;
    }
    const index = chain.chainRows.findIndex((r) => r.id === text.rowId);
    unreadable.push({ problem: 'unreadable', field: text.field, row: { no: chain.chainRows[index]!.no, position: index + 1 } });
  }
  const byPlace = (a: NoticeField, b: NoticeField) => {
    const [ra, fa] = orderOf(a, chain);
    const [rb, fb] = orderOf(b, chain);
    return ra - rb || fa - fb;
  };
  const cp = unusableCpFields(chain, analysis);
  if (unreadable.length === 0 && cp.length === 0) return noInputNotice;
  return { withheld: unreadable.length > 0, fields: [...unreadable.sort(byPlace), ...cp] };
}

/** The analysis as the chain's figures stand, its outcome "NA" while the notice withholds it. */
export function withNoticeVerdict(analysis: AnalysisResult, notice: InputNotice): AnalysisResult {
  return notice.withheld && analysis.analysisOutcome !== 'NA' ? { ...analysis, analysisOutcome: 'NA' } : analysis;
}

/** The ids of the chains among `chains` in which unreadable text stands. */
export function chainsWithUnreadableText(texts: readonly UnreadableText[], chains: readonly ({ id: string } & ChainFields)[]): Set<string> {
  const ids = new Set<string>();
  if (texts.length === 0) return ids;
  for (const chain of chains) if (textsOf(texts, chain.id).some((text) => fieldStands(text, chain))) ids.add(chain.id);
  return ids;
}

/** The summary rows with "NA" for the chains in `withheld`. */
export function withWithheldOutcomes(rows: readonly SummaryRow[], withheld: ReadonlySet<string>): SummaryRow[] {
  return rows.map((row) => (withheld.has(row.chainId) && row.outcome !== 'NA' ? { ...row, outcome: 'NA' } : row));
}
