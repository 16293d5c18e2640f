// The project report: the summary of every chain on the first page, then each chain's report
// body on pages of its own.
import type { jsPDF } from 'jspdf';
import autoTable, { type CellHookData } from 'jspdf-autotable';
import { drawChainReportBody, newReportDocument } from './chain-report';
import { black, blockGap, fontSizes, margin } from './pdf-geometry';
import { drawProjectReportHeader, drawReportFooter } from './pdf-page-frame';
import { projectPdfFileName, runPdfExport, saveProjectPdfFile } from './pdf-save';
import { cellInsets, reportTableOptions, ruleUnderLastBodyRow, tableFinalY } from './pdf-table';
import { drawRule, drawSectionTitle, setReportFont } from './pdf-text';
import { summaryColumnStyles, summaryHeadLabels, summaryTableBody } from './project-summary';
import { reportCore, type SummaryRow } from './report-core';
import type { ProjectReportData } from './report-data';
import { registerReportFont } from './report-font';

const chainLabelBaseline = margin + 4; // 22
const chainHeaderRuleY = 26;
const chainBodyStartY = 36;
const summaryInsets = { ...cellInsets, left: 2, right: 2 };

/** The chain's label over a rule, on the first page of each chain. */
export function drawChainPageHeader(doc: jsPDF, chainLabel: string): number {
  setReportFont(doc, fontSizes.sectionTitle, 'bold');
  doc.text(chainLabel, margin, chainLabelBaseline);
  drawRule(doc, chainHeaderRuleY);
  return chainBodyStartY;
}

/**
 * The column styles with each column at least as wide as its longest value, so that the layer
 * shrinks the columns for their heads and never breaks a number across lines.
 */
function summaryColumnsKeepingValues(doc: jsPDF, body: readonly string[][]): ReturnType<typeof summaryColumnStyles> {
  const styles = summaryColumnStyles();
  setReportFont(doc, fontSizes.body, 'normal');
  for (const [column, style] of Object.entries(styles)) {
    if (typeof style.cellWidth === 'number') continue;
    const widest = Math.max(0, ...body.map((line) => doc.getTextWidth(line[Number(column)] ?? '')));
    style.minCellWidth = widest + summaryInsets.left + summaryInsets.right;
  }
  return styles;
}

export function drawSummaryTable(doc: jsPDF, rows: readonly SummaryRow[], locale: string, y: number): number {
  const body = summaryTableBody(rows, locale);
  const outcomeColumn = summaryHeadLabels(locale).length - 1;
  autoTable(
    doc,
    reportTableOptions({
      startY: y,
      head: [summaryHeadLabels(locale)],
      body,
      styles: { cellPadding: summaryInsets },
      columnStyles: summaryColumnsKeepingValues(doc, body),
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
  const doc = newReportDocument();
  await registerReportFont(doc);
  const y = drawProjectReportHeader(doc, data);
  const tableTop = drawSectionTitle(doc, 1, reportCore.getReportStrings(data.locale).sectionProjectSummary, y);
  drawSummaryTable(doc, data.summaryRows, data.locale, tableTop);
  for (const chain of data.chains) {
    doc.addPage();
    await drawChainReportBody(doc, chain, drawChainPageHeader(doc, chain.chainLabel));
  }
  drawReportFooter(doc, data.exportedAt);
  return doc;
}

/** Writes the project report and opens it; fails only with a PdfExportError. */
export function exportProjectPdf(data: ProjectReportData): Promise<void> {
  return runPdfExport({
    build: () => buildProjectReport(data),
    fileName: () => projectPdfFileName(data),
    save: (pdf, fileName) => saveProjectPdfFile(pdf, fileName, data.locale),
    failureText: reportCore.getReportStrings(data.locale).exportProjectPdfFailed,
  });
}
