// File ▸ Print Project Report: one run at a time, and every failure logged and shown.
import { core } from '../../core';
import type { AppState } from '../../model/store';
import { formatExportTime, projectReportDataOf } from '../../reports/report-data';
import { oneAtATime } from './one-at-a-time';

interface PrintCommandDeps {
  /** The report itself, from one snapshot of the store; a command without one does nothing. */
  print: ((snapshot: AppState) => Promise<void>) | undefined;
  store: { getState(): AppState };
  alert(message: string): void;
  onBusyChange(busy: boolean): void;
}

/** A print command that ignores calls while a print is running. */
export function createPrintCommand(deps: PrintCommandDeps): () => Promise<void> {
  const printOnce = oneAtATime(async () => {
    const snapshot = deps.store.getState();
    try {
      await deps.print!(snapshot);
    } catch (error) {
      console.error(core.translate(snapshot.locale, 'topMenu.exportFailed'), error);
      deps.alert(
        error instanceof Error ? error.message : core.getReportStrings(snapshot.locale).exportProjectPdfFailed,
      );
    }
  }, deps.onBusyChange);
  return async () => {
    if (deps.print) await printOnce();
  };
}

/**
 * File ▸ Print Project Report from one snapshot of the store: builds the report, asks for a
 * location, writes and opens the PDF. Fails with the error to show.
 */
export async function printProjectReportFrom(snapshot: AppState): Promise<void> {
  const { header, specification, chainRows, locale } = snapshot;
  // The chain being edited is written into the printed copy only, never into the store.
  const project = core.commitWorkingCopy(snapshot.project, snapshot.activeChainId, { header, specification, chainRows });
  const data = projectReportDataOf(project, formatExportTime(new Date(), locale), locale, snapshot.unreadableTexts);
  // The PDF library is a third of the page's script: it loads on the first report, so that
  // the workbench does not wait for it to be parsed at start.
  const { exportProjectPdf } = await import('../../reports/project-report');
  return exportProjectPdf(data);
}
