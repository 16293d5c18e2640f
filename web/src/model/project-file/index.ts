// The project-file flows bound to the core's reader and writer. Times come from the page's clock.
// A file holds the project and the texts typed into its number fields that read as no number.
import { core, type ProjectFileContent } from '../../core';
import { createProjectFileFlows, type ProjectFileCodec } from './flows';

const now = () => new Date().toISOString();

const coreCodec: ProjectFileCodec<ProjectFileContent> = {
  maxFileBytes: core.projectFileLimits.maxBytes,
  parseProjectFile: (text) => core.readProjectFile(text, now()),
  serializeProject: (content) => core.writeProjectFile(content, now()),
  defaultProjectFileName: (content, locale) => core.defaultProjectFileName(content.project, locale),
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
