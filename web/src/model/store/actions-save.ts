// Save and Save As. They span time: the snapshot is taken when the save starts and the result
// is applied when the file operations finish, without losing anything edited in between.
import type { LocaleId, ProjectFileContent } from '../../core';
import type { ActionContext } from './context';
import { commitWorkingCopy, workingCopyOf } from './working-copy';
import type { SaveActions, SaveOutcome } from './types';

type WriteProject = (path: string | undefined, content: ProjectFileContent, locale: LocaleId) => Promise<SaveOutcome>;

async function runSave(ctx: ActionContext, write: WriteProject): Promise<SaveOutcome> {
  const { get, set, deps } = ctx;
  const before = get();
  const generation = ctx.documentGeneration.current;
  const snapshot = commitWorkingCopy(before.project, before.activeChainId, workingCopyOf(before), deps.now());

  let outcome: SaveOutcome;
  try {
    // The file keeps what was typed into fields that hold no value, as web storage does.
    outcome = await write(before.projectFilePath, { project: snapshot, unreadableTexts: before.unreadableTexts }, before.locale);
  } catch (error) {
    // The file code reports its own failures as outcomes; anything else must not escape either.
    console.error('保存项目失败:', error);
    outcome = { status: 'failed', error };
  }
  // Cancelled or failed: the state stays as it is, and nothing is written to web storage.
  if (outcome.status !== 'saved') return outcome;
  // Another project was created or opened meanwhile: the file belongs to none of the open work.
  if (generation !== ctx.documentGeneration.current) return outcome;

  if (get().project === before.project) {
    set({ project: snapshot, projectFilePath: outcome.path, isDirty: false });
  } else {
    // Edits made while the dialog was open are not in the file: keep them, and keep them marked
    // as unsaved, but let the next Save go to the file just chosen.
    set({ projectFilePath: outcome.path });
  }
  return outcome;
}

export function createSaveActions(ctx: ActionContext): SaveActions {
  const { files } = ctx.deps;
  return {
    saveProject: () => runSave(ctx, (path, content, locale) => files.saveProjectFile(path, content, locale)),
    saveProjectAs: () => runSave(ctx, (_path, content, locale) => files.saveProjectFileAs(content, locale)),
  };
}
