// The project-file flows bound to the core's reader and writer. Times come from the page's clock.
import { core, type Project } from '../../core';
import { createProjectFileFlows, type ProjectFileCodec } from './flows';

const now = () => new Date().toISOString();

const coreCodec: ProjectFileCodec<Project> = {
  maxFileBytes: core.projectFileLimits.maxBytes,
  parseProjectFile: (text) => core.parseProjectFile(text, now()),
  serializeProject: (project) => core.serializeProject(project, now()),
  defaultProjectFileName: (project, locale) => core.defaultProjectFileName(project, locale),
  projectFileDialogOptions: (locale, mode) => core.projectFileDialogOptions(locale, mode),
};

export const {
  openProjectFile,
  openProjectFileOutcome,
  saveProjectFile,
  saveProjectFileAs,
  showProjectSaveDialog,
  writeProjectText,
} = createProjectFileFlows(coreCodec);
export { downloadTextFile, pickFile, pickTextFile, type PickedFile } from './browser';
export {
  toPlainFileName,
  type OpenedProject,
  type OpenOutcome,
  type ProjectFileDialogMode,
  type SaveOutcome,
} from './flows';
