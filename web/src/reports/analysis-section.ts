// The analysis section of a chain report: the conclusion, the specification range, the outcome
// table and the distribution chart.
import type { jsPDF } from 'jspdf';
import autoTable, { type CellHookData, type Styles } from 'jspdf-autotable';
import type { AnalysisResult, LocaleId, Specification } from '../core';
import { rasterizeSvg, fitImageSize, placeSvgImage } from './pdf-image';
import { black, blockGap, contentWidth, fontSizes, margin, rasterScale, subheadingStep } from './pdf-geometry';
import { cellInsets, reportTableOptions, ruleUnderLastBodyRow, tableFinalY } from './pdf-table';
import {
  drawSectionTitle,
  drawSubheading,
  ensurePageSpace,
  labelColon,
  lineHeightMm,
  type LabelValue,
  sectionTitleStepToFirstLine,
  setReportFont,
} from './pdf-text';
import { type ImageBox, reportCore } from './report-core';
import type { ChainReportData } from './report-data';

export const chartImageBox: ImageBox = { maxWidthMm: contentWidth, maxHeightMm: 90, centered: false };

const conclusionToRange = 5.5;
const rangeToTableGap = 2.5;
const chartBottomGap = 2;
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

export function drawOutcomeTable(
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
  const insetLabel = { cellPadding: { ...cellInsets, left: capabilityLabelInset } };
  const labelColumn: Partial<Styles> = { cellWidth: label, fontStyle: 'bold', halign: 'left' };
  const valueColumn: Partial<Styles> = { cellWidth: value, fontStyle: 'normal', halign: 'right' };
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
      columnStyles: { 0: labelColumn, 1: valueColumn, 2: { ...labelColumn, ...insetLabel }, 3: valueColumn },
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
  doc.text(labelText, margin, y);
  const outcome = reportCore.outcomeLabel(data.analysis.analysisOutcome);
  setReportFont(doc, fontSizes.body, 'bold', reportCore.outcomeTextColor(outcome));
  doc.text(outcome, margin + doc.getTextWidth(labelText), y);
  doc.setTextColor(0, 0, 0);
}

export async function drawAnalysisSection(doc: jsPDF, data: ChainReportData, sectionNumber: number, y: number): Promise<number> {
  // The title, the conclusion and the range line stay together.
  y = ensurePageSpace(doc, y, sectionTitleStepToFirstLine + conclusionToRange);
  y = drawSectionTitle(doc, sectionNumber, reportCore.getReportStrings(data.locale).sectionAnalysis, y) + 2.5;
  drawConclusion(doc, data, y);
  y += conclusionToRange;
  setReportFont(doc, fontSizes.body, 'bold');
  doc.text(specRangeText(data.specification, data.locale), margin, y);
  y += lineHeightMm(doc) + rangeToTableGap;

  const summary = reportCore.outcomeSummaryPairs(data.analysis, data.specification, data.locale, { plainLabels: true });
  y = drawOutcomeTable(doc, summary, capabilityTableRows(data.analysis, data.locale), y, data.analysis.analysisOutcome, data.locale);
  y += blockGap;

  if (data.distributionChartSvg) {
    const image = await rasterizeSvg(data.distributionChartSvg, rasterScale);
    const height = fitImageSize(image, chartImageBox).height;
    y = ensurePageSpace(doc, y, subheadingStep + height + chartBottomGap);
    setReportFont(doc, fontSizes.body, 'normal');
    y = drawSubheading(doc, reportCore.getReportStrings(data.locale).outcomeRangeVsTarget, y);
    y = placeSvgImage(doc, image, y, chartImageBox) + chartBottomGap;
  }
  return y + blockGap;
}
