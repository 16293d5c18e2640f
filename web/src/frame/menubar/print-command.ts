// File ▸ Print Project Report: one run at a time, and every failure logged and shown.
import { core } from '../../core';
import type { AppState } from '../../model/store';

export interface PrintCommandDeps {
  /** The report itself, from one snapshot of the store; undefined until reports exist. */
  print: ((snapshot: AppState) => Promise<void>) | undefined;
  store: { getState(): AppState };
  alert(message: string): void;
  onBusyChange(busy: boolean): void;
}

/** A print command that ignores calls while a print is running. */
export function createPrintCommand(deps: PrintCommandDeps): () => Promise<void> {
  let running = false;
  return async () => {
    const print = deps.print;
    if (!print || running) return;
    running = true;
    deps.onBusyChange(true);
    const snapshot = deps.store.getState();
    try {
      await print(snapshot);
    } catch (error) {
      console.error(core.translate(snapshot.locale, 'topMenu.exportFailed'), error);
      deps.alert(
        error instanceof Error ? error.message : core.getReportStrings(snapshot.locale).exportProjectPdfFailed,
      );
    } finally {
      running = false;
      deps.onBusyChange(false);
    }
  };
}
