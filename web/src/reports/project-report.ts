// The project report: the summary of every chain on the first page, then each chain's report
// body on pages of its own.
import type { jsPDF } from 'jspdf';
import autoTable, { type CellHookData } from 'jspdf-autotable';
import { chainDrawings, drawChainReportBody, newReportDocument } from './chain-report';
import { black, blockGap, contentWidth, fontSizes, margin } from './pdf-geometry';
import { drawProjectReportHeader, drawReportFooter } from './pdf-page-frame';
import { imagesDone, preloadSvgImages } from './pdf-image';
import { projectPdfFileName, runPdfExport, saveProjectPdfFile } from './pdf-save';
import { cellInsets, reportTableOptions, ruleUnderLastBodyRow, tableFinalY } from './pdf-table';
import { drawRule, drawSectionTitle, lineHeightMm, setReportFont } from './pdf-text';
import { drawText, wrapText } from './pdf-text-runs';
import { summaryColumns, summaryColumnStyles, summaryHeadLabels, summaryTableBody } from './project-summary';
import { reportCharacters } from './report-characters';
import { reportCore, type SummaryRow } from './report-core';
import type { ProjectReportData } from './report-data';
import { registerReportFonts } from './report-typeface';
import { fitTable } from './table-columns';

const chainLabelBaseline = margin + 4; // 22
const chainHeaderRuleY = 26;
const chainBodyStartY = 36;
const summaryInsets = { ...cellInsets, left: 2, right: 2 };

/** The chain's label over a rule, on the first page of each chain; a long label wraps and moves the rule down. */
function drawChainPageHeader(doc: jsPDF, chainLabel: string): number {
  setReportFont(doc, fontSizes.sectionTitle, 'bold');
  const lines = wrapText(doc, chainLabel, contentWidth);
  const lineHeight = lineHeightMm(doc);
  lines.forEach((line, index) => drawText(doc, line, margin, chainLabelBaseline + index * lineHeight));
  const moved = (lines.length - 1) * lineHeight;
  drawRule(doc, chainHeaderRuleY + moved);
  return chainBodyStartY + moved;
}

/** Free text (chain label, axis, description) wraps; numbers and verdicts keep their columns wide enough. */
const wrappingSummaryKeys = new Set(['chainLabel', 'axis', 'description']);

/**
 * The column styles: the chain label keeps its 28 mm while the rest fits; every column is at
 * least as wide as its head's widest word and as its numbers; free text takes what is left.
 */
function fittedSummaryColumns(doc: jsPDF, body: readonly string[][], locale: string) {
  const styles = summaryColumnStyles();
  const fitted = fitTable(
    doc,
    summaryColumns(locale).map(({ key, label }, column) => ({
      head: label,
      body: body.map((line) => line[column] ?? ''),
      kind: wrappingSummaryKeys.has(key) ? ('free' as const) : ('whole' as const),
      width: typeof styles[column]?.cellWidth === 'number' ? styles[column].cellWidth : undefined,
      insets: summaryInsets.left + summaryInsets.right,
    })),
    { size: fontSizes.body, smallestHead: 7, fill: true },
  );
  fitted.widths.forEach((cellWidth, column) => (styles[column] = { ...styles[column], cellWidth }));
  return { styles, headSize: fitted.headSize, bodySize: fitted.bodySize };
}

function drawSummaryTable(doc: jsPDF, rows: readonly SummaryRow[], locale: string, y: number): number {
  const body = summaryTableBody(rows, locale);
  const outcomeColumn = summaryHeadLabels(locale).length - 1;
  const columns = fittedSummaryColumns(doc, body, locale);
  autoTable(
    doc,
    reportTableOptions({
      startY: y,
      head: [summaryHeadLabels(locale)],
      body,
      styles: { cellPadding: summaryInsets },
      headStyles: { fontSize: columns.headSize },
      bodyStyles: { fontSize: columns.bodySize },
      columnStyles: columns.styles,
      didParseCell: (data: CellHookData) => {
        ruleUnderLastBodyRow(data);
        const nok = data.section === 'body' && data.column.index === outcomeColumn && reportCore.isNok(body[data.row.index]?.[outcomeColumn] ?? '');
        data.cell.styles.textColor = nok ? [...reportCore.nokTextColor] : [...black];
      },
    }),
  );
  return tableFinalY(doc, y) + blockGap;
}

export async function buildProjectReport(data: ProjectReportData): Promise<jsPDF> {
  preloadSvgImages(data.chains.flatMap(chainDrawings));
  const doc = newReportDocument();
  await registerReportFonts(doc, reportCharacters(data));
  const y = drawProjectReportHeader(doc, data);
  const tableTop = drawSectionTitle(doc, 1, reportCore.getReportStrings(data.locale).sectionProjectSummary, y);
  drawSummaryTable(doc, data.summaryRows, data.locale, tableTop);
  for (const chain of data.chains) {
    doc.addPage();
    await drawChainReportBody(doc, chain, drawChainPageHeader(doc, chain.chainLabel));
  }
  drawReportFooter(doc, data.exportedAt);
  await imagesDone(doc);
  return doc;
}

/** Writes the project report and opens it; fails only with a PdfExportError. */
export function exportProjectPdf(data: ProjectReportData): Promise<void> {
  return runPdfExport({
    build: () => buildProjectReport(data),
    fileName: () => projectPdfFileName(data),
    save: (pdf, fileName, afterSave) => saveProjectPdfFile(pdf, fileName, data.locale, afterSave),
    locale: data.locale,
    failureText: reportCore.getReportStrings(data.locale).exportProjectPdfFailed,
  });
}
