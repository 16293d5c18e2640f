// Saving and opening a finished report: the save dialog, a byte write and the system viewer on
// the desktop; a download and a new tab in a browser.
import type { jsPDF } from 'jspdf';
import { dialog, fs, opener } from '../platform/host';
import { isDesktopShell } from '../platform';
import { toPdfExportError } from './pdf-export-error';
import { reportCore } from './report-core';
import type { ChainReportData, ProjectReportData } from './report-data';
import { missingCharacters } from './report-typeface';
import { unprintableMessage } from './unprintable-characters';

const pdfFilter = { name: 'PDF', extensions: ['pdf'] };
/** The browser's temporary address of a download stays valid this long. */
const objectUrlLifetimeMs = 60_000;
export const openFailedWarning = 'PDF saved but could not be opened automatically:';

export function chainPdfFileName(data: ChainReportData): string {
  return reportCore.chainPdfFileName(data.projectName, data.header.interfaceId, data.locale);
}

export function projectPdfFileName(data: ProjectReportData): string {
  return reportCore.projectPdfFileName(data.projectName, data.locale);
}

/** Opens the saved file (desktop) or the PDF's address (browser); a failure is only logged. */
async function openSavedPdf(target: string): Promise<void> {
  try {
    if (isDesktopShell()) await opener.openPath(target);
    else window.open(target, '_blank', 'noopener,noreferrer');
  } catch (error) {
    console.warn(openFailedWarning, error);
  }
}

function downloadPdf(pdf: Uint8Array, fileName: string): string {
  const url = URL.createObjectURL(new Blob([pdf as BlobPart], { type: 'application/pdf' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.style.display = 'none';
  document.body.append(link);
  link.click();
  link.remove();
  window.setTimeout(() => URL.revokeObjectURL(url), objectUrlLifetimeMs);
  return url;
}

/** Runs once the file is saved and opened; not when the user cancelled. */
type AfterSave = () => void;

async function savePdf(pdf: Uint8Array, fileName: string, dialogTitle: string, afterSave?: AfterSave): Promise<void> {
  if (!isDesktopShell()) {
    await openSavedPdf(downloadPdf(pdf, fileName));
    afterSave?.();
    return;
  }
  const path = await dialog.save({ title: dialogTitle, defaultPath: fileName, filters: [pdfFilter] });
  if (typeof path !== 'string' || path === '') return; // cancelled: no file, no message
  await fs.writeFile(path, pdf);
  await openSavedPdf(path);
  afterSave?.();
}

export function savePdfFile(pdf: Uint8Array, fileName: string, locale: string, afterSave?: AfterSave): Promise<void> {
  return savePdf(pdf, fileName, reportCore.getReportStrings(locale).exportPdfDialogTitle, afterSave);
}

export function saveProjectPdfFile(pdf: Uint8Array, fileName: string, locale: string, afterSave?: AfterSave): Promise<void> {
  return savePdf(pdf, fileName, reportCore.getReportStrings(locale).exportProjectPdfDialogTitle, afterSave);
}

interface PdfExport {
  build(): Promise<jsPDF>;
  fileName(): string;
  save(pdf: Uint8Array, fileName: string, afterSave: AfterSave): Promise<void>;
  failureText: string;
  /** The language of the message naming characters that no font had. */
  locale?: string;
}

/**
 * Builds, turns into bytes and saves; any failure ends as a PdfExportError. Once saved, the
 * characters no font had are named in an alert.
 */
export async function runPdfExport(steps: PdfExport): Promise<void> {
  try {
    const doc = await steps.build();
    const pdf = new Uint8Array(doc.output('arraybuffer'));
    const message = unprintableMessage(missingCharacters(doc), steps.locale ?? 'en-US');
    await steps.save(pdf, steps.fileName(), () => {
      if (message) window.alert(message);
    });
  } catch (failure) {
    throw toPdfExportError(failure, steps.failureText);
  }
}
