// Text blocks of the report frame: rules, section titles, subheadings, page space and the key
// and value grid. Each operation sets the style it needs and returns where the next block begins.
import type { jsPDF } from 'jspdf';
import {
  black,
  bodyBottom,
  contentRight,
  contentWidth,
  fontSizes,
  margin,
  pageTop,
  type Rgb,
  ruleWidth,
  sectionTitleStep,
  subheadingStep,
} from './pdf-geometry';
import { drawText, textWidth, widestWordWidth, wrapText } from './pdf-text-runs';
import { reportFontFamily } from './report-font';
import { embeddedStyle } from './report-typeface';

const pointInMm = 25.4 / 72;
/** The first baseline of a grid lies this far below the grid's start. */
const gridBaselineOffset = 2.5;
const gridLineStep = 4;
const gridRowGap = 1.5;
/** From a section title's baseline to the first baseline of a grid drawn below it. */
export const sectionTitleStepToFirstLine = sectionTitleStep + gridBaselineOffset;
/** Where text that ran past the body's lower limit goes on, on a new page. */
const continuedBaseline = pageTop + gridBaselineOffset;
/** A value starts 0.5 after its label and keeps 1 clear of the next column. */
const valueInset = 0.5;
const valueWidthAllowance = 1.5;
const emptyValue = '—';
/** Labels end in the full-width colon in both languages. */
export const labelColon = '：';

export type FontStyle = 'normal' | 'bold';

export function setReportFont(doc: jsPDF, size: number, style: FontStyle, color: Rgb | null = black): void {
  doc.setFont(reportFontFamily, embeddedStyle(style));
  doc.setFontSize(size);
  if (color) doc.setTextColor(color[0], color[1], color[2]);
}

/** The writer's line height (1.15 × the font size) in millimetres. */
export function lineHeightMm(doc: jsPDF): number {
  return doc.getFontSize() * doc.getLineHeightFactor() * pointInMm;
}

export function drawRule(doc: jsPDF, y: number): void {
  doc.setDrawColor(0, 0, 0);
  doc.setLineWidth(ruleWidth);
  doc.line(margin, y, contentRight, y);
}

/** A new page when the block would end below the body's lower limit (exactly 267 still fits). */
export function ensurePageSpace(doc: jsPDF, y: number, neededHeight: number): number {
  if (y + neededHeight <= bodyBottom) return y;
  doc.addPage();
  return pageTop;
}

export function drawSectionTitle(doc: jsPDF, number: number, title: string, y: number): number {
  setReportFont(doc, fontSizes.sectionTitle, 'bold');
  drawText(doc, `${Math.trunc(number)} ${title}`, margin, y);
  return y + sectionTitleStep;
}

/** Keeps the current text colour. */
export function drawSubheading(doc: jsPDF, text: string, y: number, x: number = margin): number {
  setReportFont(doc, fontSizes.subheading, 'bold', null);
  drawText(doc, text, x, y);
  return y + subheadingStep;
}

/**
 * Draws `count` lines at the writer's line height from `firstBaseline`. A line that would stand
 * below the body's lower limit goes to a new page and the rest follow it there. Returns the
 * first line's baseline as the lines now stand (on the last page they reach).
 */
export function drawLineBands(
  doc: jsPDF,
  firstBaseline: number,
  count: number,
  drawLine: (index: number, baseline: number) => void,
): number {
  const lineHeight = lineHeightMm(doc);
  let first = firstBaseline;
  for (let index = 0; index < count; index += 1) {
    let baseline = first + index * lineHeight;
    if (baseline > bodyBottom) {
      doc.addPage();
      first = continuedBaseline - index * lineHeight;
      baseline = continuedBaseline;
    }
    drawLine(index, baseline);
  }
  return first;
}

export type LabelValue = readonly [label: string, value: string];

function cutIntoRows(pairs: readonly LabelValue[], perRow: number, rowLayout?: readonly number[]): LabelValue[][] {
  const rows: LabelValue[][] = [];
  let at = 0;
  for (const count of rowLayout ?? []) {
    if (at >= pairs.length) break;
    rows.push(pairs.slice(at, at + count));
    at += count;
  }
  for (; at < pairs.length; at += perRow) rows.push(pairs.slice(at, at + perRow));
  return rows;
}

interface GridCell {
  x: number;
  labelLines: string[];
  valueX: number;
  valueLines: string[];
}

/**
 * One pair in a column of `columnWidth`. The value begins on the label's last line and keeps
 * clear of the next column. When the label leaves too little room beside it for the value's
 * widest word, the label wraps between its words, so a number stands whole beside it.
 */
function layOutPair(doc: jsPDF, [label, value]: LabelValue, x: number, columnWidth: number): GridCell {
  const room = columnWidth - valueWidthAllowance;
  const labelText = `${label}${labelColon}`;
  const valueText = value.trim() || emptyValue;
  setReportFont(doc, fontSizes.body, 'bold');
  const labelWordWidth = widestWordWidth(doc, labelText);
  let labelLines = [labelText];
  setReportFont(doc, fontSizes.body, 'normal');
  const valueWordWidth = Math.max(0, Math.min(widestWordWidth(doc, valueText), room - valueInset - labelWordWidth));
  setReportFont(doc, fontSizes.body, 'bold');
  if (textWidth(doc, labelText) + valueInset + valueWordWidth > room) {
    labelLines = wrapText(doc, labelText, Math.max(room - valueInset - valueWordWidth, labelWordWidth));
  }
  const lastLabelWidth = textWidth(doc, labelLines[labelLines.length - 1]!);
  setReportFont(doc, fontSizes.body, 'normal');
  const valueLines = wrapText(doc, valueText, room - lastLabelWidth - valueInset);
  return { x, labelLines, valueX: x + lastLabelWidth + valueInset, valueLines };
}

/**
 * Label and value pairs in rows of equal columns: bold labels with the colon, values trimmed
 * ("—" when blank) and wrapped beside them. Returns the y after the grid and `gapAfter`.
 */
export function drawKeyValueGrid(
  doc: jsPDF,
  pairs: readonly LabelValue[],
  y: number,
  pairsPerRow = 4,
  gapAfter = 6,
  rowLayout?: readonly number[],
): number {
  let baseline = y + gridBaselineOffset;
  // Rows of a layout divide the width among their own pairs; without one, every row keeps the
  // columns of a full row, so a shorter last row stays aligned with the rows above it.
  for (const row of cutIntoRows(pairs, pairsPerRow, rowLayout)) {
    const columnWidth = contentWidth / (rowLayout ? row.length : pairsPerRow);
    const cells = row.map((pair, column) => layOutPair(doc, pair, margin + column * columnWidth, columnWidth));
    const linesOf = (cell: GridCell) => cell.labelLines.length - 1 + cell.valueLines.length;
    const lineCount = Math.max(1, ...cells.map(linesOf));
    baseline = drawLineBands(doc, baseline, lineCount, (index, lineBaseline) => {
      for (const cell of cells) {
        const labelLine = cell.labelLines[index];
        if (labelLine !== undefined) {
          setReportFont(doc, fontSizes.body, 'bold');
          drawText(doc, labelLine, cell.x, lineBaseline);
        }
        const valueLine = cell.valueLines[index - (cell.labelLines.length - 1)];
        if (valueLine === undefined) continue;
        setReportFont(doc, fontSizes.body, 'normal');
        drawText(doc, valueLine, cell.valueX, lineBaseline);
      }
    });
    baseline += gridLineStep * lineCount + gridRowGap;
  }
  return baseline + gapAfter;
}
