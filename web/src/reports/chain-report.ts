// The chain report: the information, specification, inputs, diagram and analysis of one chain.
import { jsPDF } from 'jspdf';
import { drawAnalysisSection } from './analysis-section';
import { drawChainInputTable, layOutChainInputTable } from './chain-input-table';
import { fitImageSize, imagesDone, placeSvgImage, preloadSvgImages, rasterizeForPrint } from './pdf-image';
import { drawReportFooter, drawReportHeader } from './pdf-page-frame';
import { planDiagramPieces, needsPieces, svgBand } from './diagram-pieces';
import { blockGap, bodyBottom, contentWidth, fontSizes, margin, pageTop, sectionTitleStep } from './pdf-geometry';
import { chainPdfFileName, runPdfExport, savePdfFile } from './pdf-save';
import {
  drawKeyValueGrid,
  drawLineBands,
  drawSectionTitle,
  ensurePageSpace,
  labelColon,
  sectionTitleStepToFirstLine,
  setReportFont,
} from './pdf-text';
import { drawText, textWidth, wrapText } from './pdf-text-runs';
import { reportCharacters } from './report-characters';
import { type ImageBox, type PixelSize, reportCore } from './report-core';
import type { ChainReportData } from './report-data';
import { registerReportFonts } from './report-typeface';
import type { DiagramCut, Specification } from '../core';

export const diagramImageBox: ImageBox = { maxWidthMm: contentWidth, maxHeightMm: 90, centered: true };
const notesLineStep = 4;
const chainInputGapAfter = 11.5;

/** A new A4 portrait document in millimetres; it lists only the fonts it sets text in. */
export function newReportDocument(): jsPDF {
  return new jsPDF({ orientation: 'portrait', unit: 'mm', format: 'a4', compress: true, putOnlyUsedFonts: true });
}

/** The label, then the trimmed notes wrapped beside it; the next block begins 6 below. */
function drawNotes(doc: jsPDF, notes: string, locale: string, y: number): number {
  const labelText = `${reportCore.getReportStrings(locale).notes}${labelColon}`;
  setReportFont(doc, fontSizes.body, 'bold');
  const labelWidth = textWidth(doc, labelText);
  setReportFont(doc, fontSizes.body, 'normal');
  const lines = wrapText(doc, notes.trim(), Math.max(8, contentWidth - labelWidth - 0.5));
  const first = drawLineBands(doc, y, lines.length, (index, baseline) => {
    if (index === 0) {
      setReportFont(doc, fontSizes.body, 'bold');
      drawText(doc, labelText, margin, baseline);
      setReportFont(doc, fontSizes.body, 'normal');
    }
    drawText(doc, lines[index]!, margin + labelWidth + 0.5, baseline);
  });
  // The lines stand at the writer's line height; the block is measured at 4 per line.
  return first + notesLineStep * lines.length + blockGap;
}

function drawSpecificationBlock(doc: jsPDF, specification: Specification, locale: string, y: number): number {
  const pairs = reportCore.specificationPairs(specification, locale);
  if (specification.objectiveType === 'gasket-compression') return drawKeyValueGrid(doc, pairs, y, 4, blockGap);
  return drawKeyValueGrid(doc, pairs, y, 4, blockGap, [1, 3]);
}

/** Whether the diagram prints whole in its box: its texts print at 6 points or more there. */
function diagramFitsItsBox(diagramSvg: string, size: PixelSize = reportCore.svgPixelSize(diagramSvg)): boolean {
  return !needsPieces(diagramSvg, size, diagramImageBox, fitImageSize(size, diagramImageBox).width);
}

/**
 * The diagram with its title, both on one page; a diagram whose texts would print smaller than
 * 6 points in its box is printed at the content width instead, in pieces cut at `cuts` (drawing
 * units), one a page, each under the title.
 */
async function drawDiagramSection(
  doc: jsPDF,
  diagramSvg: string,
  locale: string,
  sectionNumber: number,
  y: number,
  cuts: readonly DiagramCut[] = [],
): Promise<number> {
  const title = (at: number) => drawSectionTitle(doc, sectionNumber, reportCore.getReportStrings(locale).sectionDiagram, at);
  const size = reportCore.svgPixelSize(diagramSvg);
  if (!diagramFitsItsBox(diagramSvg, size)) return drawDiagramPieces(doc, diagramSvg, size, cuts, title, y);
  const image = await rasterizeForPrint(diagramSvg, diagramImageBox, size);
  const height = fitImageSize(image, diagramImageBox).height;
  y = ensurePageSpace(doc, y, sectionTitleStep + height);
  y = title(y);
  return placeSvgImage(doc, image, y, diagramImageBox) + blockGap;
}

async function drawDiagramPieces(
  doc: jsPDF,
  svg: string,
  size: PixelSize,
  cuts: readonly DiagramCut[],
  title: (y: number) => number,
  y: number,
): Promise<number> {
  const pieces = planDiagramPieces(size.height, cuts, {
    heightMm: (units) => (units * contentWidth) / size.width,
    first: bodyBottom - y - sectionTitleStep,
    full: bodyBottom - pageTop - sectionTitleStep,
  });
  const bands = pieces.map((piece) => svgBand(svg, piece.top, piece.bottom));
  preloadSvgImages(bands);
  for (const [index, piece] of pieces.entries()) {
    if (piece.newPage) {
      doc.addPage();
      y = pageTop;
    }
    y = title(y);
    // As wide as the content; a band no cut could shorten is fitted into the page.
    const box: ImageBox = { maxWidthMm: contentWidth, maxHeightMm: bodyBottom - y, centered: true };
    const image = await rasterizeForPrint(bands[index]!, box, { width: size.width, height: piece.bottom - piece.top });
    y = placeSvgImage(doc, image, y, box);
  }
  return y + blockGap;
}

/** Sections numbered from 1; the y after the analysis section. */
export async function drawChainReportBody(doc: jsPDF, data: ChainReportData, y: number): Promise<number> {
  const s = reportCore.getReportStrings(data.locale);
  let section = 0;
  const title = (text: string, at: number) => drawSectionTitle(doc, (section += 1), text, at);

  y = title(s.sectionChainInfo, y);
  const hasNotes = data.header.notes.trim() !== '';
  y = drawKeyValueGrid(doc, reportCore.chainInfoPairs(data.header, data.locale), y, 4, hasNotes ? 0 : blockGap);
  if (hasNotes) y = drawNotes(doc, data.header.notes, data.locale, y);

  // Blocks that follow a long block keep their title with their first line.
  y = title(s.sectionSpecTarget, ensurePageSpace(doc, y, sectionTitleStepToFirstLine));
  y = drawSpecificationBlock(doc, data.specification, data.locale, y);

  // The title stands on the page where the table's head and first row begin.
  const inputs = layOutChainInputTable(doc, data);
  y = title(s.sectionChainInput, ensurePageSpace(doc, y, sectionTitleStep + inputs.leadHeight));
  y = drawChainInputTable(doc, data, y, inputs) + chainInputGapAfter;

  if (data.diagramSvg) y = await drawDiagramSection(doc, data.diagramSvg, data.locale, (section += 1), y, data.diagramCuts ?? []);
  return drawAnalysisSection(doc, data, section + 1, y);
}

/** The drawings of the chain's body that it draws as they are, in the order it draws them. */
export function chainDrawings(data: ChainReportData): Array<string | null | undefined> {
  const whole = data.diagramSvg && diagramFitsItsBox(data.diagramSvg);
  return [whole ? data.diagramSvg : null, data.distributionChartSvg];
}

export async function buildChainReport(data: ChainReportData): Promise<jsPDF> {
  preloadSvgImages(chainDrawings(data));
  const doc = newReportDocument();
  await registerReportFonts(doc, reportCharacters(data));
  const y = drawReportHeader(doc, data);
  await drawChainReportBody(doc, data, y);
  drawReportFooter(doc, data.exportedAt);
  await imagesDone(doc);
  return doc;
}

/** Writes the chain report and opens it; fails only with a PdfExportError. */
export function exportChainPdf(data: ChainReportData): Promise<void> {
  return runPdfExport({
    build: () => buildChainReport(data),
    fileName: () => chainPdfFileName(data),
    save: (pdf, fileName, afterSave) => savePdfFile(pdf, fileName, data.locale, afterSave),
    locale: data.locale,
    failureText: reportCore.getReportStrings(data.locale).exportPdfFailed,
  });
}
