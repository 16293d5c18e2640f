// Opening and saving project files: through the host's dialogs and file access on the desktop,
// through a file chooser and a download in a plain browser.
import { dialog, fs, type FileFilter } from '../../platform/host';
import { isDesktopShell } from '../../platform/helpers';
import { downloadTextFile, pickFile } from './browser';

export type ProjectFileDialogMode = 'open' | 'save' | 'save-as';

/** The pure project-file functions of the core that the flows build on. */
export interface ProjectFileCodec<P> {
  /** The largest file the reader reads, in bytes: a larger one is refused before it is read. */
  maxFileBytes: number;
  /** A file's text, or its bytes as UTF-8. */
  parseProjectFile(text: string | Uint8Array): P;
  serializeProject(project: P): string;
  defaultProjectFileName(project: P, locale: string): string;
  projectFileDialogOptions(locale: string, mode: ProjectFileDialogMode): { title: string; filters: FileFilter[] };
}

export type SaveOutcome =
  | { status: 'saved'; path: string }
  | { status: 'cancelled' }
  | { status: 'failed'; error: unknown };

/** `path` is absent in a plain browser, where the page never learns where a file lives. */
export interface OpenedProject<P> {
  path?: string;
  project: P;
}

/**
 * How opening a file ended: opened, cancelled (nothing chosen), or failed while reading the
 * chosen file or while reading a project from its text. `fileName` is the file's last path part.
 */
export type OpenOutcome<P> =
  | ({ status: 'opened'; fileName: string } & OpenedProject<P>)
  | { status: 'cancelled' }
  | { status: 'failed'; stage: 'read' | 'parse'; fileName: string; error: unknown };

// Log texts are fixed in every interface language; the error follows them.
export const openFailedLog = '打开项目失败:';
export const directSaveFailedLog = '直接保存失败，改用另存为对话框:';
export const saveFailedLog = '保存项目失败:';

/** The project name reaches a dialog or a download only as a file name, never as a path. */
export function toPlainFileName(name: string): string {
  return name.replace(/[/\\\0]/g, '');
}

/**
 * A file refused by its size, told as the core tells a text beyond its limits (`projectLimit`),
 * so that both say why in the same words; any other error as it is.
 */
function asLimitError(error: unknown): unknown {
  if (!(error instanceof fs.FileTooLargeError)) return error;
  return Object.assign(new Error(error.message), { projectLimit: { limit: 'bytes', maximum: error.maxBytes } });
}

function lastPathPart(path: string): string {
  return path.slice(Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

export function createProjectFileFlows<P>(codec: ProjectFileCodec<P>) {
  const defaultFileName = (project: P, locale: string) =>
    toPlainFileName(codec.defaultProjectFileName(project, locale));

  /** The shell's text-file write; rejects with the host's error. */
  function writeProjectText(path: string, text: string): Promise<void> {
    return fs.writeTextFile(path, text);
  }

  /** The chosen path, or null when the dialog was dismissed. */
  async function showProjectSaveDialog(
    project: P,
    locale: string,
    mode: 'save' | 'save-as',
    defaultPath?: string,
  ): Promise<string | null> {
    const chosen = await dialog.save({
      ...codec.projectFileDialogOptions(locale, mode),
      defaultPath: defaultPath || defaultFileName(project, locale),
    });
    return typeof chosen === 'string' && chosen !== '' ? chosen : null;
  }

  /** Reads a project from a chosen file's text; a text that is not a project file fails. */
  function parseChosen(fileName: string, text: string | Uint8Array, path?: string): OpenOutcome<P> {
    try {
      const project = codec.parseProjectFile(text);
      return { status: 'opened', fileName, ...(path !== undefined && { path }), project };
    } catch (error) {
      console.error(openFailedLog, error);
      return { status: 'failed', stage: 'parse', fileName, error };
    }
  }

  /**
   * Lets the user choose a project file and reads it. Failures are logged, except a read failure
   * of the browser's picker; a dialog that itself fails counts as nothing chosen.
   */
  async function openProjectFileOutcome(locale: string): Promise<OpenOutcome<P>> {
    if (!isDesktopShell()) {
      const picked = await pickFile(codec.maxFileBytes);
      if (!picked) return { status: 'cancelled' };
      if ('error' in picked) {
        return { status: 'failed', stage: 'read', fileName: picked.name, error: asLimitError(picked.error) };
      }
      // An empty file reads as nothing chosen, without a log line, but still is no project.
      if (picked.bytes.length === 0) {
        return { status: 'failed', stage: 'parse', fileName: picked.name, error: new Error('empty file') };
      }
      return parseChosen(picked.name, picked.bytes);
    }
    let path: string | null;
    try {
      path = await dialog.open({ ...codec.projectFileDialogOptions(locale, 'open'), multiple: false });
    } catch (error) {
      console.error(openFailedLog, error);
      return { status: 'cancelled' };
    }
    if (typeof path !== 'string' || path === '') return { status: 'cancelled' };
    const fileName = lastPathPart(path);
    let text: string;
    try {
      text = await fs.readTextFile(path);
    } catch (error) {
      console.error(openFailedLog, error);
      return { status: 'failed', stage: 'read', fileName, error: asLimitError(error) };
    }
    return parseChosen(fileName, text, path);
  }

  /** The project the user picked, or null; failures are logged and open nothing. */
  async function openProjectFile(locale: string): Promise<OpenedProject<P> | null> {
    const outcome = await openProjectFileOutcome(locale);
    if (outcome.status !== 'opened') return null;
    return outcome.path === undefined ? { project: outcome.project } : { path: outcome.path, project: outcome.project };
  }

  function download(fileName: string, text: string): SaveOutcome {
    downloadTextFile(fileName, text);
    return { status: 'saved', path: fileName };
  }

  /**
   * Writes to the known path, falling back to the save dialog when that write fails or no path
   * is known. In a browser the file is downloaded under the path's last part.
   */
  async function saveProjectFile(knownPath: string | undefined, project: P, locale: string): Promise<SaveOutcome> {
    try {
      const text = codec.serializeProject(project);
      if (!isDesktopShell()) {
        const name = knownPath ? toPlainFileName(lastPathPart(knownPath)) : '';
        return download(name || defaultFileName(project, locale), text);
      }
      if (knownPath) {
        try {
          await writeProjectText(knownPath, text);
          return { status: 'saved', path: knownPath };
        } catch (error) {
          console.warn(directSaveFailedLog, error);
        }
      }
      return await saveThroughDialog(project, locale, 'save', text, knownPath);
    } catch (error) {
      console.error(saveFailedLog, error);
      return { status: 'failed', error };
    }
  }

  /** Asks for a path and writes the text there; a dismissed dialog is no failure. */
  async function saveThroughDialog(
    project: P,
    locale: string,
    mode: 'save' | 'save-as',
    text: string,
    defaultPath?: string,
  ): Promise<SaveOutcome> {
    const chosen = await showProjectSaveDialog(project, locale, mode, defaultPath);
    if (chosen === null) return { status: 'cancelled' };
    await writeProjectText(chosen, text);
    return { status: 'saved', path: chosen };
  }

  /** Always asks for a path, proposing the default file name, never the current path. */
  async function saveProjectFileAs(project: P, locale: string): Promise<SaveOutcome> {
    try {
      const text = codec.serializeProject(project);
      if (!isDesktopShell()) return download(defaultFileName(project, locale), text);
      return await saveThroughDialog(project, locale, 'save-as', text);
    } catch (error) {
      console.error(saveFailedLog, error);
      return { status: 'failed', error };
    }
  }

  return {
    openProjectFile,
    openProjectFileOutcome,
    saveProjectFile,
    saveProjectFileAs,
    showProjectSaveDialog,
    writeProjectText,
  };
}
