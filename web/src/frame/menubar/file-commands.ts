// The File menu's flows that wait: Open, Save and Save As, and the question that guards
// replacing a project with unsaved changes. Both the menu entries and the shortcuts call these.
import type { LocaleId, ProjectFileContent } from '../../core';
import type { AppState, SaveOutcome } from '../../model/store';
import type { OpenOutcome } from '../../model/project-file';
import type { Translate } from '../../model/use-translate';
import { projectFileFaultText } from './project-file-fault-text';
import { projectLimitText } from './project-limit-text';

export interface FileCommandDeps {
  store: { getState(): AppState };
  openProject(locale: LocaleId): Promise<OpenOutcome<ProjectFileContent>>;
  /** Asks whether to drop the unsaved changes; true when the user chose to discard them. */
  confirmDiscardChanges(): Promise<boolean>;
  alert(message: string): void;
  translate: Translate;
}

export interface FileCommands {
  open(): Promise<void>;
  /** Resolves to how the save ended, once a failure has been reported. */
  save(): Promise<SaveOutcome>;
  saveAs(): Promise<void>;
  /** Runs `replace` once the user agreed to lose unsaved changes, at once when there are none. */
  replaceProject(replace: () => void): Promise<void>;
}

function errorText(error: unknown): string {
  if (error instanceof Error) return error.message;
  return typeof error === 'string' ? error : String(error);
}

export function createFileCommands(deps: FileCommandDeps): FileCommands {
  const { store, translate } = deps;

  async function mayReplaceProject(): Promise<boolean> {
    return !store.getState().isDirty || (await deps.confirmDiscardChanges());
  }

  function reportSave(outcome: SaveOutcome): SaveOutcome {
    if (outcome.status !== 'failed') return outcome;
    // A project beyond what a project file holds was refused before anything was written.
    const reason = projectLimitText(outcome.error, translate);
    deps.alert(reason ? translate('topMenu.saveTooLarge', { reason }) : translate('topMenu.saveFailed'));
    return outcome;
  }

  return {
    async open() {
      if (!(await mayReplaceProject())) return;
      const outcome = await deps.openProject(store.getState().locale);
      if (outcome.status === 'cancelled') return;
      const failed = (reason: string) =>
        deps.alert(translate('topMenu.openFailed', { file: outcome.fileName, reason }));
      if (outcome.status === 'failed') {
        // A file beyond the limits or holding no project says why in the interface language; one
        // that could not be read at all, in the host's or the browser's own words.
        const tooLarge = projectLimitText(outcome.error, translate);
        const unreadable = outcome.stage === 'parse' ? projectFileFaultText(outcome.error, translate) : errorText(outcome.error);
        failed(tooLarge ?? unreadable);
        return;
      }
      const { project, unreadableTexts } = outcome.project;
      // The store never opens a project without chains; say so rather than do nothing.
      if (project.chains.length === 0) {
        failed(translate('topMenu.openNoChains'));
        return;
      }
      store.getState().loadProject(outcome.path, project, unreadableTexts);
    },
    async save() {
      return reportSave(await store.getState().saveProject());
    },
    async saveAs() {
      reportSave(await store.getState().saveProjectAs());
    },
    async replaceProject(replace) {
      if (await mayReplaceProject()) replace();
    },
  };
}
