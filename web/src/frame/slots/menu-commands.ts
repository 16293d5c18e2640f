// Commands of the menubar whose work lives in another part of the page. Until one is wired in
// it is undefined and its menu entry does nothing.
import { core } from '../../core';
import type { AppState } from '../../model/store';
import { formatExportTime, projectReportDataOf } from '../../reports/report-data';

/**
 * Help ▸ Check for Updates: runs a forced check, tells the user about "up to date" and failures
 * itself, and gives back the result for the update dialog when an update is available.
 */
export { checkForUpdatesFromMenu } from '../../update/menu-check';

/**
 * File ▸ Print Project Report from one snapshot of the store: builds the report, asks for a
 * location, writes and opens the PDF. Fails with the error to show; the menubar guards it to
 * one run at a time and reports the failure.
 */
export const printProjectReportFrom: ((snapshot: AppState) => Promise<void>) | undefined = async (snapshot) => {
  const { header, specification, chainRows, locale } = snapshot;
  // The chain being edited is written into the printed copy only, never into the store.
  const project = core.commitWorkingCopy(snapshot.project, snapshot.activeChainId, { header, specification, chainRows });
  const data = projectReportDataOf(project, formatExportTime(new Date(), locale), locale);
  // The PDF library is a third of the page's script: it loads on the first report, so that
  // the workbench does not wait for it to be parsed at start.
  const { exportProjectPdf } = await import('../../reports/project-report');
  return exportProjectPdf(data);
};
