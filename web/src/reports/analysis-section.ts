// The analysis section of a chain report: the conclusion (or, while the verdict is withheld, the
// notice in its place), the specification range, the outcome table and the distribution chart.
import type { jsPDF } from 'jspdf';
import autoTable, { type CellHookData, type Styles } from 'jspdf-autotable';
import type { AnalysisResult, LocaleId, Specification } from '../core';
import { fitImageSize, placeSvgImage, rasterizeForPrint } from './pdf-image';
import { black, blockGap, bodyBottom, contentWidth, fontSizes, margin, sectionTitleStep, subheadingStep } from './pdf-geometry';
import { cellInsets, reportTableOptions, ruleUnderLastBodyRow, tableFinalY } from './pdf-table';
import { drawSectionTitle, drawSubheading, ensurePageSpace, labelColon, lineHeightMm, type LabelValue, setReportFont } from './pdf-text';
import { drawText, textWidth, wrapText } from './pdf-text-runs';
import { inputNoticeTexts } from './input-notice-text';
import { type ImageBox, reportCore } from './report-core';
import type { ChainReportData } from './report-data';
import { type ColumnContent, type ColumnKind, fitTable } from './table-columns';

const chartImageBox: ImageBox = { maxWidthMm: contentWidth, maxHeightMm: 90, centered: false };

const titleToConclusion = 2.5;
const conclusionToRange = 5.5;
const rangeToTableGap = 2.5;
const chartBottomGap = 2;
/** A chart that does not fit below the table at full size is drawn smaller, down to this share. */
const smallestChartShare = 2 / 3;
/** The right half's labels stand clear of the left half's values. */
const capabilityLabelInset = 10.5;
const capabilityLabel = 'Cpk';

export function specRangeText(specification: Specification, locale: string): string {
  const prefix = reportCore.getReportStrings(locale).specRangePrefix;
  const lower = reportCore.formatReportNumber(specification.lowerLimit, 4);
  const upper = reportCore.formatReportNumber(specification.upperLimit, 4);
  return `${prefix}${labelColon}${lower} ~ ${upper}`;
}

/** Target Cpk, Cp and Cpk with 2 decimals; the formula hints are not printed here. */
export function capabilityTableRows(analysis: AnalysisResult, locale: string): LabelValue[] {
  const digits2 = (value: unknown) => reportCore.formatReportNumber(value, 2);
  return [
    [reportCore.getReportStrings(locale).targetCpk, digits2(analysis.targetCpk)],
    ['Cp', digits2(analysis.cp)],
    [capabilityLabel, digits2(analysis.cpk)],
  ];
}

/** Row i holds the i-th summary pair and the i-th capability pair, empty where a list ended. */
export function outcomeTableRows(summary: readonly LabelValue[], capability: readonly LabelValue[]): string[][] {
  const count = Math.max(summary.length, capability.length);
  return Array.from({ length: count }, (_, i) => [...(summary[i] ?? ['', '']), ...(capability[i] ?? ['', ''])]);
}

/** Each half is (174 − 8) / 2 = 83: a label of 52 and a value of 31. */
export function outcomeTableColumnWidths(): { label: number; value: number } {
  const half = (contentWidth - 8) / 2;
  const label = Math.min(52, Math.max(30, half - 24));
  return { label, value: half - label };
}

/** The height the table is given before it is drawn. */
export function outcomeTableHeight(doc: jsPDF, rowCount: number): number {
  setReportFont(doc, fontSizes.body, 'normal');
  const line = lineHeightMm(doc);
  const rowHeight = line + cellInsets.top + cellInsets.bottom;
  return line + cellInsets.top + cellInsets.bottom + 2 * 0.25 + rowCount * rowHeight + 0.25 + blockGap;
}

function drawOutcomeTable(
  doc: jsPDF,
  summary: readonly LabelValue[],
  capability: readonly LabelValue[],
  y: number,
  outcome: string,
  locale: LocaleId | string,
): number {
  const s = reportCore.getReportStrings(locale);
  const rows = outcomeTableRows(summary, capability);
  const top = ensurePageSpace(doc, y, outcomeTableHeight(doc, rows.length));
  const { label, value } = outcomeTableColumnWidths();
  const insets = cellInsets.left + cellInsets.right;
  const column = (index: number, head: string, kind: ColumnKind, width: number, columnInsets = insets): ColumnContent => ({
    head,
    body: rows.map((row) => row[index]!),
    kind,
    width,
    insets: columnInsets,
    bodyStyle: kind === 'free' ? 'bold' : 'normal', // labels are bold
  });
  // Labels wrap between their words; values widen their columns rather than break.
  const { widths, headSize, bodySize } = fitTable(
    doc,
    [
      column(0, s.outcomeSummary, 'free', label),
      column(1, '', 'whole', value),
      column(2, s.outcomeCapability, 'free', label, capabilityLabelInset + cellInsets.right),
      column(3, '', 'whole', value),
    ],
    { size: fontSizes.body, smallestHead: 7 },
  );
  const insetLabel = { cellPadding: { ...cellInsets, left: capabilityLabelInset } };
  const labelColumn = (cellWidth: number): Partial<Styles> => ({ cellWidth, fontStyle: 'bold', halign: 'left' });
  const valueColumn = (cellWidth: number): Partial<Styles> => ({ cellWidth, fontStyle: 'normal', halign: 'right' });
  autoTable(
    doc,
    reportTableOptions({
      startY: top,
      head: [
        [
          { content: s.outcomeSummary, colSpan: 2 },
          { content: s.outcomeCapability, colSpan: 2, styles: insetLabel },
        ],
      ],
      body: rows,
      columnStyles: { 0: labelColumn(widths[0]!), 1: valueColumn(widths[1]!), 2: { ...labelColumn(widths[2]!), ...insetLabel }, 3: valueColumn(widths[3]!) },
      headStyles: { fontSize: headSize },
      bodyStyles: { fontSize: bodySize },
      didParseCell: (data: CellHookData) => {
        ruleUnderLastBodyRow(data);
        const nokCpk = outcome === 'NOT OK' && data.section === 'body' && data.column.index === 3 && rows[data.row.index]?.[2] === capabilityLabel;
        data.cell.styles.textColor = nokCpk ? [...reportCore.nokTextColor] : [...black];
      },
    }),
  );
  return tableFinalY(doc, top) + blockGap;
}

function drawConclusion(doc: jsPDF, data: ChainReportData, y: number): void {
  const labelText = `${reportCore.getReportStrings(data.locale).conclusion}${labelColon}`;
  setReportFont(doc, fontSizes.body, 'bold');
  drawText(doc, labelText, margin, y);
  const outcome = reportCore.outcomeLabel(data.analysis.analysisOutcome);
  const outcomeX = margin + textWidth(doc, labelText);
  setReportFont(doc, fontSizes.body, 'bold', reportCore.outcomeTextColor(outcome));
  drawText(doc, outcome, outcomeX, y);
  doc.setTextColor(0, 0, 0);
}

/** The notice's lines, wrapped to the body's width in the conclusion's font. */
function noticeLines(doc: jsPDF, data: ChainReportData): string[] {
  setReportFont(doc, fontSizes.body, 'bold');
  return inputNoticeTexts(data.inputNotice, data.locale).flatMap((text) => wrapText(doc, text, contentWidth));
}

/**
 * The conclusion, then the notice's lines below it; while the verdict is withheld the notice
 * stands in its place. Returns the baseline of the last line.
 */
function drawConclusionAndNotice(doc: jsPDF, data: ChainReportData, notice: readonly string[], y: number): number {
  const withheld = data.inputNotice?.withheld === true;
  if (!withheld) drawConclusion(doc, data, y);
  const first = withheld ? y : y + lineHeightMm(doc);
  setReportFont(doc, fontSizes.body, 'bold', reportCore.nokTextColor);
  notice.forEach((line, index) => drawText(doc, line, margin, first + index * lineHeightMm(doc)));
  doc.setTextColor(0, 0, 0);
  return notice.length === 0 ? y : first + (notice.length - 1) * lineHeightMm(doc);
}

/**
 * The chart's box: the full one, or a lower one that fits the room left on the page when the
 * chart would otherwise go alone onto the next page and that room holds most of it.
 */
function chartBoxFor(size: { width: number; height: number }, y: number): ImageBox {
  const fullHeight = fitImageSize(size, chartImageBox).height;
  const room = bodyBottom - y - subheadingStep - chartBottomGap;
  if (fullHeight <= room || room < fullHeight * smallestChartShare) return chartImageBox;
  return { ...chartImageBox, maxHeightMm: room };
}

export async function drawAnalysisSection(doc: jsPDF, data: ChainReportData, sectionNumber: number, y: number): Promise<number> {
  const summary = reportCore.outcomeSummaryPairs(data.analysis, data.specification, data.locale, { plainLabels: true });
  const capability = capabilityTableRows(data.analysis, data.locale);
  const notice = noticeLines(doc, data);
  // The title, the conclusion with the notice, the range line and the outcome table stay together.
  setReportFont(doc, fontSizes.body, 'bold');
  const noticeHeight = (notice.length - (data.inputNotice?.withheld ? 1 : 0)) * lineHeightMm(doc);
  const leadHeight = sectionTitleStep + titleToConclusion + noticeHeight + conclusionToRange + lineHeightMm(doc) + rangeToTableGap;
  y = ensurePageSpace(doc, y, leadHeight + outcomeTableHeight(doc, outcomeTableRows(summary, capability).length));
  y = drawSectionTitle(doc, sectionNumber, reportCore.getReportStrings(data.locale).sectionAnalysis, y) + titleToConclusion;
  y = drawConclusionAndNotice(doc, data, notice, y);
  y += conclusionToRange;
  setReportFont(doc, fontSizes.body, 'bold');
  drawText(doc, specRangeText(data.specification, data.locale), margin, y);
  y += lineHeightMm(doc) + rangeToTableGap;

  y = drawOutcomeTable(doc, summary, capability, y, data.analysis.analysisOutcome, data.locale);
  y += blockGap;

  if (data.distributionChartSvg) {
    const size = reportCore.svgPixelSize(data.distributionChartSvg);
    const box = chartBoxFor(size, y);
    const image = await rasterizeForPrint(data.distributionChartSvg, box, size);
    const height = fitImageSize(image, box).height;
    y = ensurePageSpace(doc, y, subheadingStep + height + chartBottomGap);
    setReportFont(doc, fontSizes.body, 'normal');
    y = drawSubheading(doc, reportCore.getReportStrings(data.locale).outcomeRangeVsTarget, y);
    y = placeSvgImage(doc, image, y, box) + chartBottomGap;
  }
  return y + blockGap;
}
