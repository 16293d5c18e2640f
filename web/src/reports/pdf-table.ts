// The one table style of the reports, on the table layer (jspdf-autotable). The layer breaks
// tables across pages by itself: 40 pt from the page's top and bottom, head repeated, a row that
// does not fit moved whole to the next page (only a row taller than a page is split). The text of
// every cell is wrapped and drawn here, run by run in the document's fonts; the layer places the
// cells and draws the rules.
import type { jsPDF } from 'jspdf';
import type { Cell, CellHookData, RowInput, Styles, UserOptions } from 'jspdf-autotable';
import { black, fontSizes, margin, type Rgb, ruleWidth } from './pdf-geometry';
import { type FontStyle, setReportFont } from './pdf-text';
import { drawText, type TextAlign, wrapText } from './pdf-text-runs';
import { reportFontFamily } from './report-font';
import { embeddedStyle } from './report-typeface';

export const cellInsets = { top: 2.2, bottom: 2.2, left: 2.5, right: 2.5 } as const;

const baseCellStyles: Partial<Styles> = {
  font: reportFontFamily,
  fontStyle: 'normal',
  fontSize: fontSizes.body,
  textColor: [...black],
  fillColor: false,
  lineColor: [...black],
  lineWidth: 0,
  cellPadding: { ...cellInsets },
  overflow: 'linebreak',
  valign: 'top',
  halign: 'left',
};

const baseHeadStyles: Partial<Styles> = {
  fontStyle: 'bold',
  halign: 'left',
  lineWidth: { top: ruleWidth, bottom: ruleWidth, left: 0, right: 0 },
};

function columnCount(rows: readonly RowInput[] | undefined): number {
  const first = rows?.[0];
  if (!Array.isArray(first)) return 0;
  return first.reduce<number>((count, cell) => {
    const span = cell && typeof cell === 'object' && 'colSpan' in cell ? (cell.colSpan ?? 1) : 1;
    return count + span;
  }, 0);
}

/** The column widths when every column has a fixed one. */
function fixedColumnWidths(options: UserOptions): number[] | undefined {
  const count = columnCount(options.head) || columnCount(options.body);
  if (count === 0) return undefined;
  const widths: number[] = [];
  for (let column = 0; column < count; column += 1) {
    const width = options.columnStyles?.[column]?.cellWidth;
    if (typeof width !== 'number') return undefined;
    widths.push(width);
  }
  return widths;
}

// The lines of each cell, taken from the layer just before it first draws the cell (a row split
// between two pages has its lines split too), and drawn by the report once the rules are down.
// The head row is drawn again on every page the table runs onto, from the lines held here.
const heldLines = new WeakMap<Cell, string[]>();
// The first line of each body row's first cell (its number, or a chain's label): a row split
// between two pages shows it again at the top of its continuation.
const rowKeys = new WeakMap<object, string>();

function setCellFont(doc: jsPDF, cell: Cell, color: Rgb | null): void {
  setReportFont(doc, cell.styles.fontSize, cell.styles.fontStyle as FontStyle, color);
}

/** Wraps a cell's text to its width, spanned columns included; the layer then wraps no more. */
function wrapCell(doc: jsPDF, data: CellHookData, widths: readonly number[]): void {
  const { cell, column } = data;
  const spanned = widths.slice(column.index, column.index + cell.colSpan).reduce((sum, width) => sum + width, 0);
  setCellFont(doc, cell, null);
  cell.text = cell.text.flatMap((line) => wrapText(doc, line, spanned - cell.padding('horizontal')));
  cell.styles.overflow = 'visible';
  if (data.section === 'body' && column.index === 0 && cell.text[0]) rowKeys.set(data.row.raw, cell.text[0]);
}

/** The lines to draw in a cell; the first cell of a row's continuation on a later page shows the row's key. */
function linesToDraw(data: CellHookData): string[] {
  const { cell, row, column, section, table } = data;
  const lines = cell.text;
  const continued = section === 'body' && column.index === 0 && !table.body.includes(row);
  if (continued && lines.every((line) => line === '')) return [rowKeys.get(row.raw) ?? ''];
  return lines;
}

function drawCellLines(doc: jsPDF, cell: Cell, lines: readonly string[]): void {
  const color = cell.styles.textColor;
  setCellFont(doc, cell, Array.isArray(color) ? (color as unknown as Rgb) : black);
  // The layer's own placement: the first baseline 0.85 of the size below the top inset.
  const size = cell.styles.fontSize / doc.internal.scaleFactor;
  const lineHeight = size * doc.getLineHeightFactor();
  const align = (cell.styles.halign === 'justify' ? 'left' : cell.styles.halign) as TextAlign;
  const inner = cell.width - cell.padding('horizontal');
  const x = cell.x + cell.padding('left') + (align === 'right' ? inner : align === 'center' ? inner / 2 : 0);
  const top = cell.y + cell.padding('top') + size * (2 - 1.15);
  lines.forEach((line, index) => drawText(doc, line, x, top + index * lineHeight, align));
}

/**
 * The report style with the caller's settings: cell, head and body styles are merged key by key
 * over the base ones; any other setting of the caller replaces the base one. Every column has a
 * fixed width: the table is as wide as their sum, from x 18, and the cells' text is the report's.
 */
export function reportTableOptions(own: UserOptions): UserOptions {
  const widths = fixedColumnWidths(own);
  if (!widths) throw new Error('a report table gives every column its width');
  return {
    theme: 'plain',
    margin: { left: margin, right: margin },
    tableWidth: widths.reduce((sum, width) => sum + width, 0),
    rowPageBreak: 'avoid',
    alternateRowStyles: { fillColor: false },
    ...own,
    styles: { ...baseCellStyles, ...own.styles },
    headStyles: { ...baseHeadStyles, ...own.headStyles },
    bodyStyles: { ...own.bodyStyles },
    didParseCell: (data) => {
      own.didParseCell?.(data);
      // The table layer then sets and measures the cell in the face the document has.
      data.cell.styles.fontStyle = embeddedStyle(data.cell.styles.fontStyle) as FontStyle;
      wrapCell(data.doc as jsPDF, data, widths);
    },
    willDrawCell: (data) => {
      if (!heldLines.has(data.cell)) heldLines.set(data.cell, linesToDraw(data));
      data.cell.text = [];
      return own.willDrawCell?.(data);
    },
    didDrawCell: (data) => {
      drawCellLines(data.doc as jsPDF, data.cell, heldLines.get(data.cell) ?? []);
      own.didDrawCell?.(data);
    },
  };
}

/** Ends the table with a rule under its last body row, spanning cells that reach it included. */
export function ruleUnderLastBodyRow(data: CellHookData): void {
  if (data.section !== 'body') return;
  const lastRow = data.table.body.length - 1;
  if (data.row.index + data.cell.rowSpan - 1 !== lastRow) return;
  data.cell.styles.lineWidth = { top: 0, left: 0, right: 0, bottom: ruleWidth };
  data.cell.styles.lineColor = [...black];
}

/** The y below the table the layer drew last. */
export function tableFinalY(doc: jsPDF, fallback: number): number {
  return (doc as jsPDF & { lastAutoTable?: { finalY?: number } }).lastAutoTable?.finalY ?? fallback;
}
