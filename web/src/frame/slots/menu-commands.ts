// Commands of the menubar whose work lives in another part of the page. Until one is wired in
// it is undefined and its menu entry does nothing.
import { core } from '../../core';
import type { AppState } from '../../model/store';
import { exportProjectPdf, formatExportTime, projectReportDataOf } from '../../reports';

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
export const printProjectReportFrom: ((snapshot: AppState) => Promise<void>) | undefined = (snapshot) => {
  const { header, specification, chainRows, locale } = snapshot;
  // The chain being edited is written into the printed copy only, never into the store.
  const project = core.commitWorkingCopy(snapshot.project, snapshot.activeChainId, { header, specification, chainRows });
  return exportProjectPdf(projectReportDataOf(project, formatExportTime(new Date(), locale), locale));
};
