// Column widths of the report tables, sized to their content within the content width: numbers,
// verdicts and head words never break; free text wraps in what is left.
import type { jsPDF } from 'jspdf';
import { contentWidth } from './pdf-geometry';
import { type FontStyle, setReportFont } from './pdf-text';
import { widestLineWidth, widestWordWidth } from './pdf-text-runs';

export interface ColumnNeed {
  /** The narrowest width that keeps what must stay whole on one line, insets included. */
  min: number;
  /** The width the column asks for. */
  preferred: number;
  /** Takes a share of room left over once every column has what it asks for. */
  stretch: boolean;
}

/**
 * Widths no narrower than each column's `min` that sum to at most `available`, or undefined
 * when the minimums alone do not fit. While the preferred widths do not fit, every column
 * gives up the same share of what it asks for above its minimum; room left over goes to the
 * stretching columns by their preferred widths.
 */
export function fitColumns(needs: readonly ColumnNeed[], available: number): number[] | undefined {
  const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);
  const mins = needs.map((need) => need.min);
  const preferred = needs.map((need) => Math.max(need.min, need.preferred));
  const minTotal = sum(mins);
  const preferredTotal = sum(preferred);
  if (minTotal > available + 1e-9) return undefined;
  if (preferredTotal > available) {
    const share = (available - minTotal) / (preferredTotal - minTotal);
    return needs.map((_, i) => mins[i]! + (preferred[i]! - mins[i]!) * share);
  }
  const stretching = sum(preferred.filter((_, i) => needs[i]!.stretch));
  if (stretching === 0) return preferred;
  const grow = (available - preferredTotal) / stretching;
  return preferred.map((width, i) => (needs[i]!.stretch ? width * (1 + grow) : width));
}

/** How a column's texts may break. */
export type ColumnKind = 'whole' | 'free';

export interface ColumnContent {
  head: string;
  body: readonly string[];
  kind: ColumnKind;
  /** A width the column asks for whatever its content (the layout's own width for it). */
  width?: number;
  bodyStyle?: FontStyle;
  /** Left and right insets together. */
  insets: number;
}

/** A long word of free text may break inside; it holds its column no wider than this. */
const freeWordLimit = 16;
const freeGrowth = 1.5;

/** What a column needs at these sizes: its head breaks between words only, whole texts never. */
function measureColumn(doc: jsPDF, column: ColumnContent, headSize: number, bodySize: number, fill: boolean): ColumnNeed {
  setReportFont(doc, headSize, 'bold');
  const headWord = widestWordWidth(doc, column.head);
  const headLine = widestLineWidth(doc, column.head);
  setReportFont(doc, bodySize, column.bodyStyle ?? 'normal');
  const bodyLine = Math.max(0, ...column.body.map((text) => widestLineWidth(doc, text)));
  const bodyWord = Math.max(0, ...column.body.map((text) => widestWordWidth(doc, text)));
  const contentMin = column.kind === 'whole' ? bodyLine : Math.min(bodyWord, freeWordLimit);
  const min = Math.max(headWord, contentMin) + column.insets;
  const natural = Math.max(headLine, bodyLine) + column.insets;
  // Heads may wrap between words, so only free text asks for its unwrapped width; free text in
  // a column of a set width asks for room for its widest word, up to half as wide again, so that
  // a word a little too long does not break and a very long one does not starve its neighbours.
  const freePreferred =
    column.width === undefined ? natural : Math.max(column.width, Math.min(bodyWord + column.insets, column.width * freeGrowth));
  const preferred = column.kind === 'free' ? freePreferred : (column.width ?? min);
  return { min, preferred, stretch: fill && column.width === undefined };
}

export interface FittedColumns {
  widths: number[];
  headSize: number;
  bodySize: number;
}

/**
 * The widths at the largest sizes that fit: the heads shrink first (down to `smallestHead`),
 * then heads and body together. Past the smallest size the minimums are scaled to fit, so that
 * nothing runs past the content width.
 */
export function fitTable(
  doc: jsPDF,
  columns: readonly ColumnContent[],
  { size, smallestHead, fill = false, available = contentWidth }: { size: number; smallestHead: number; fill?: boolean; available?: number },
): FittedColumns {
  const attempts: Array<[number, number]> = [];
  for (let head = size; head >= smallestHead; head -= 0.5) attempts.push([head, size]);
  for (let body = size - 0.5; body >= smallestHead - 2; body -= 0.5) attempts.push([Math.min(body, smallestHead), body]);
  for (const [headSize, bodySize] of attempts) {
    const needs = columns.map((column) => measureColumn(doc, column, headSize, bodySize, fill));
    const widths = fitColumns(needs, available);
    if (widths) return { widths, headSize, bodySize };
  }
  const [headSize, bodySize] = attempts[attempts.length - 1]!;
  const needs = columns.map((column) => measureColumn(doc, column, headSize, bodySize, fill));
  const total = needs.reduce((sum, need) => sum + need.min, 0);
  return { widths: needs.map((need) => (need.min * available) / total), headSize, bodySize };
}
