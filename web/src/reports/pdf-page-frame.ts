// The header at the top of a report's first page and the footer on every page.
import type { jsPDF } from 'jspdf';
import { reportFooterTitle } from '../platform';
import { contentRight, contentWidth, footerBaseline, footerRuleY, fontSizes, margin } from './pdf-geometry';
import { drawRule, labelColon, lineHeightMm, setReportFont } from './pdf-text';
import { drawText, textWidth, wrapText } from './pdf-text-runs';
import { reportCore } from './report-core';
import type { ChainReportData, ProjectReportData } from './report-data';

const titleBaseline = margin + 6; // 24
const infoBaseline = 32;
const headerRuleY = 37;
/** The body begins 10 below the header's rule. */
const bodyStartY = 47;
/** Parts of one line are joined by a middle dot between blanks. */
const partSeparator = ' · ';
/** The information line keeps this far clear of the export time beside it. */
const infoGap = 4;

/**
 * The title, then the information line beside the right-aligned export time. An information
 * line too long for its room wraps, and the rule and the body move down by its further lines.
 */
function drawHeader(doc: jsPDF, title: string, infoLine: string, exportedLine: string): number {
  setReportFont(doc, fontSizes.title, 'bold');
  drawText(doc, title, margin, titleBaseline);
  setReportFont(doc, fontSizes.info, 'normal');
  const infoLines = wrapText(doc, infoLine, contentWidth - textWidth(doc, exportedLine) - infoGap);
  const lineHeight = lineHeightMm(doc);
  infoLines.forEach((line, index) => drawText(doc, line, margin, infoBaseline + index * lineHeight));
  drawText(doc, exportedLine, contentRight, infoBaseline, 'right');
  const moved = (infoLines.length - 1) * lineHeight;
  drawRule(doc, headerRuleY + moved);
  return bodyStartY + moved;
}

function projectLabel(projectName: string, locale: string): string {
  const strings = reportCore.getReportStrings(locale);
  return `${strings.project}${labelColon}${reportCore.projectDisplayName(projectName, locale)}`;
}

function exportedLine(exportedAt: string, locale: string): string {
  return `${reportCore.getReportStrings(locale).exported}${labelColon}${exportedAt}`;
}

export function drawReportHeader(doc: jsPDF, data: ChainReportData): number {
  const strings = reportCore.getReportStrings(data.locale);
  const info = `${projectLabel(data.projectName, data.locale)}${partSeparator}${data.chainLabel}`;
  return drawHeader(doc, strings.reportTitle, info, exportedLine(data.exportedAt, data.locale));
}

export function drawProjectReportHeader(doc: jsPDF, data: ProjectReportData): number {
  const strings = reportCore.getReportStrings(data.locale);
  const count = `${data.chains.length} ${strings.chainCount}`;
  const info = `${projectLabel(data.projectName, data.locale)}${partSeparator}${count}`;
  return drawHeader(doc, strings.projectReportTitle, info, exportedLine(data.exportedAt, data.locale));
}

/** After the whole body: the same footer, with the one export time, on every page. */
export function drawReportFooter(doc: jsPDF, exportedAt: string): void {
  const pages = doc.getNumberOfPages();
  for (let page = 1; page <= pages; page += 1) {
    doc.setPage(page);
    drawRule(doc, footerRuleY);
    setReportFont(doc, fontSizes.info, 'normal');
    drawText(doc, reportFooterTitle, margin, footerBaseline);
    drawText(doc, exportedAt, contentRight, footerBaseline, 'right');
  }
}
