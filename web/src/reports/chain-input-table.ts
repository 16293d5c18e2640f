// The chain-input table of a chain report: one line per linear row, two per shaft-and-hole row.
import autoTable, { type CellDef, type Styles } from 'jspdf-autotable';
import type { jsPDF } from 'jspdf';
import type { ChainRow, ReportStrings } from '../core';
import { fontSizes } from './pdf-geometry';
import { cellInsets, reportTableOptions, ruleUnderLastBodyRow, tableFinalY } from './pdf-table';
import { setReportFont } from './pdf-text';
import { wrapText } from './pdf-text-runs';
import { reportCore } from './report-core';
import type { ChainReportData } from './report-data';
import { type ColumnKind, fitTable, type FittedColumns } from './table-columns';

type ChainInputCell = CellDef & { content: string };
type ChainInputLine = ChainInputCell[];

/** The widths the columns have while their content fits them: 164 mm in all. */
const columnWidths = [10, 24, 22, 38, 12, 20, 26, 12] as const;
const centeredColumns = new Set([0, 4, 5, 6, 7]);
/** Numbers, directions and the row number print whole; type, part and description wrap. */
const columnKinds: readonly ColumnKind[] = ['whole', 'free', 'free', 'free', 'whole', 'whole', 'whole', 'whole'];
const dash = '—';

export function chainInputTableHead(locale: string): string[] {
  const s = reportCore.getReportStrings(locale);
  return ['No.', s.tableColType, s.tableColPart, s.tableColDescription, s.tableColDirection, s.tableColNominal, s.tableColTolerance, 'Cp'];
}

const cell = (content: string): ChainInputCell => ({ content });
const spanning = (content: string, halign: Styles['halign']): ChainInputCell => ({ content, rowSpan: 2, styles: { halign } });
const length = (value: number | null) => reportCore.formatReportNumber(value, 4);
// The stored tolerance with its sign, not its absolute value.
const tolerance = (value: number | null) => `±${reportCore.formatReportNumber(value, 4)}`;
const capability = (value: number | null) => reportCore.formatReportNumber(value, 2);
const text = (value: unknown) => reportCore.textOrDash(value);

function linearLine(row: ChainRow, s: ReportStrings): ChainInputLine {
  return [
    cell(text(row.no)),
    cell(s.typeLinear),
    cell(text(row.partCode)),
    cell(text(row.description)),
    cell(reportCore.formatDirection(row.direction)),
    cell(length(row.nominalDim)),
    cell(tolerance(row.dimTolerance)),
    cell(capability(row.cp)),
  ];
}

function shaftHoleLines(row: ChainRow, s: ReportStrings, locale: string): [ChainInputLine, ChainInputLine] {
  const hole = [
    cell(`${s.holePartPrefix} ${text(row.partCode)}`),
    cell(text(row.description)),
    cell(length(row.holeNominal)),
    cell(tolerance(row.holeTolerance)),
    cell(capability(row.holeCp)),
  ];
  const shaft = [
    cell(`${s.shaftPartPrefix} ${text(row.shaftPartCode)}`),
    cell(text(row.shaftDescription)),
    cell(length(row.shaftNominal)),
    cell(tolerance(row.shaftTolerance)),
    cell(capability(row.shaftCp)),
  ];
  const [first, second] = reportCore.getShaftHoleOrder(row) === 'shaft-first' ? [shaft, hole] : [hole, shaft];
  const [part, description, ...figures] = first;
  return [
    [
      spanning(text(row.no), 'center'),
      spanning(`${s.typeShaftHole}\n${reportCore.alignmentLabel(row, locale)}`, 'left'),
      part!,
      description!,
      spanning(dash, 'center'),
      ...figures,
    ],
    second,
  ];
}

/** The body lines in row order; a chain without rows gives one line with the note across it. */
export function buildChainInputRows(rows: readonly ChainRow[], locale: string): ChainInputLine[] {
  const s = reportCore.getReportStrings(locale);
  if (rows.length === 0) return [[{ content: s.noItems, colSpan: columnWidths.length, styles: { halign: 'left' } }]];
  return rows.flatMap((row) => (row.itemType === 'shaft-hole' ? shaftHoleLines(row, s, locale) : [linearLine(row, s)]));
}

/** Each line's cells with the column they stand in; cells that span two lines hold their column on both. */
function placedCells(lines: readonly ChainInputLine[]): PlacedLine[] {
  let heldByAbove = new Set<number>();
  return lines.map((line) => {
    const placed: Array<{ column: number; cell: ChainInputCell }> = [];
    const heldBelow = new Set<number>();
    let column = 0;
    for (const cell of line) {
      while (heldByAbove.has(column)) column += 1;
      placed.push({ column, cell });
      if ((cell.rowSpan ?? 1) > 1) heldBelow.add(column);
      column += cell.colSpan ?? 1;
    }
    heldByAbove = heldBelow;
    return placed;
  });
}

interface ChainInputLayout {
  head: string[];
  body: ChainInputLine[];
  columns: FittedColumns;
  /** The head and the first row (both lines of a shaft-and-hole row): what must not stand alone. */
  leadHeight: number;
}

type PlacedLine = ReadonlyArray<{ column: number; cell: ChainInputCell }>;

/**
 * The height of the head and of the first row, as the table layer will lay them out: a row is
 * as tall as its tallest cell, and a cell spanning the two lines of a pair is set against both.
 */
function leadHeightOf(doc: jsPDF, head: readonly string[], placed: readonly PlacedLine[], columns: FittedColumns): number {
  const widthOf = (column: number, span = 1) => columns.widths.slice(column, column + span).reduce((a, b) => a + b, 0);
  const linesOf = (text: string, width: number) => wrapText(doc, text, width - cellInsets.left - cellInsets.right).length;
  const lineHeight = (size: number) => (size * 25.4 * doc.getLineHeightFactor()) / 72;
  const rowInsets = cellInsets.top + cellInsets.bottom;
  setReportFont(doc, columns.headSize, 'bold');
  const headHeight = Math.max(...head.map((text, column) => linesOf(text, widthOf(column)))) * lineHeight(columns.headSize) + rowInsets;
  setReportFont(doc, columns.bodySize, 'normal');
  const heightOf = (cells: PlacedLine) =>
    Math.max(1, ...cells.map(({ column, cell }) => linesOf(cell.content, widthOf(column, cell.colSpan ?? 1)))) * lineHeight(columns.bodySize) +
    rowInsets;
  const [first = [], second = []] = placed;
  const spanning = first.filter(({ cell }) => (cell.rowSpan ?? 1) > 1);
  if (spanning.length === 0) return headHeight + heightOf(first);
  const pairHeight = heightOf(first.filter(({ cell }) => (cell.rowSpan ?? 1) === 1)) + heightOf(second);
  return headHeight + Math.max(pairHeight, heightOf(spanning));
}

/** Columns sized to their content within 174 mm, at the sizes that let numbers stand whole. */
export function layOutChainInputTable(doc: jsPDF, data: ChainReportData): ChainInputLayout {
  const head = chainInputTableHead(data.locale);
  const body = buildChainInputRows(data.chainRows, data.locale);
  const placed = placedCells(body);
  const columnTexts = head.map((_, column) =>
    placed.flatMap((line) => line.filter((p) => p.column === column && (p.cell.colSpan ?? 1) === 1).map((p) => p.cell.content)),
  );
  const columns = fitTable(
    doc,
    head.map((text, column) => ({
      head: text,
      body: columnTexts[column]!,
      kind: columnKinds[column]!,
      width: columnWidths[column],
      insets: cellInsets.left + cellInsets.right,
    })),
    { size: fontSizes.body, smallestHead: 7 },
  );
  return { head, body, columns, leadHeight: leadHeightOf(doc, head, placed, columns) };
}

export function drawChainInputTable(doc: jsPDF, data: ChainReportData, y: number, layout = layOutChainInputTable(doc, data)): number {
  const { columns } = layout;
  const head = layout.head.map((content, column) => ({
    content,
    styles: { halign: column >= 4 ? 'center' : 'left' } as Partial<Styles>,
  }));
  const columnStyles = Object.fromEntries(
    columns.widths.map((cellWidth, column) => [
      column,
      { cellWidth, halign: centeredColumns.has(column) ? 'center' : 'left' } as Partial<Styles>,
    ]),
  );
  autoTable(
    doc,
    reportTableOptions({
      startY: y,
      head: [head],
      body: layout.body,
      columnStyles,
      headStyles: { fontSize: columns.headSize },
      bodyStyles: { fontSize: columns.bodySize },
      didParseCell: ruleUnderLastBodyRow,
    }),
  );
  return tableFinalY(doc, y);
}
