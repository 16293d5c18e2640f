// The one table style of the reports, on the table layer (jspdf-autotable). The layer breaks
// tables across pages by itself: 40 pt from the page's top and bottom, head repeated.
import type { jsPDF } from 'jspdf';
import type { CellHookData, RowInput, Styles, UserOptions } from 'jspdf-autotable';
import { black, contentWidth, fontSizes, margin, ruleWidth } from './pdf-geometry';
import { reportFontFamily } from './report-font';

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

/** The sum of the column widths when every column has a fixed one. */
function fixedTableWidth(options: UserOptions): number | undefined {
  const count = columnCount(options.head) || columnCount(options.body);
  if (count === 0) return undefined;
  let sum = 0;
  for (let column = 0; column < count; column += 1) {
    const width = options.columnStyles?.[column]?.cellWidth;
    if (typeof width !== 'number') return undefined;
    sum += width;
  }
  return sum;
}

/**
 * The report style with the caller's settings: cell, head and body styles are merged key by key
 * over the base ones; any other setting of the caller replaces the base one. A table whose
 * columns all have fixed widths is as wide as their sum, from x 18.
 */
export function reportTableOptions(own: UserOptions): UserOptions {
  const fixedWidth = fixedTableWidth(own);
  return {
    theme: 'plain',
    margin: { left: margin, right: margin },
    tableWidth: fixedWidth ?? contentWidth,
    alternateRowStyles: { fillColor: false },
    ...own,
    styles: { ...baseCellStyles, ...own.styles },
    headStyles: { ...baseHeadStyles, ...own.headStyles },
    bodyStyles: { ...own.bodyStyles },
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
