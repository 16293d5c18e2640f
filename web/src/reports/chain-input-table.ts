// The chain-input table of a chain report: one line per linear row, two per shaft-and-hole row.
import autoTable, { type CellDef, type Styles } from 'jspdf-autotable';
import type { jsPDF } from 'jspdf';
import type { ChainRow, ReportStrings } from '../core';
import { reportTableOptions, ruleUnderLastBodyRow, tableFinalY } from './pdf-table';
import { reportCore } from './report-core';
import type { ChainReportData } from './report-data';

export type ChainInputCell = CellDef & { content: string };
export type ChainInputLine = ChainInputCell[];

const columnWidths = [10, 24, 22, 38, 12, 20, 26, 12] as const; // 164 mm in all
const centeredColumns = new Set([0, 4, 5, 6, 7]);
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

/** The body lines in row order; a chain without rows gives one line of dashes. */
export function buildChainInputRows(rows: readonly ChainRow[], locale: string): ChainInputLine[] {
  const s = reportCore.getReportStrings(locale);
  if (rows.length === 0) return [[...Array.from({ length: 7 }, () => cell(dash)), cell(s.noItems)]];
  return rows.flatMap((row) => (row.itemType === 'shaft-hole' ? shaftHoleLines(row, s, locale) : [linearLine(row, s)]));
}

export function drawChainInputTable(doc: jsPDF, data: ChainReportData, y: number): number {
  const head = chainInputTableHead(data.locale).map((content, column) => ({
    content,
    styles: { halign: column >= 4 ? 'center' : 'left' } as Partial<Styles>,
  }));
  const columnStyles = Object.fromEntries(
    columnWidths.map((cellWidth, column) => [
      column,
      { cellWidth, halign: centeredColumns.has(column) ? 'center' : 'left' } as Partial<Styles>,
    ]),
  );
  autoTable(
    doc,
    reportTableOptions({
      startY: y,
      head: [head],
      body: buildChainInputRows(data.chainRows, data.locale),
      columnStyles,
      didParseCell: ruleUnderLastBodyRow,
    }),
  );
  return tableFinalY(doc, y);
}
