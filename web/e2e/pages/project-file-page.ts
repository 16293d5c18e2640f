// Test page: exposes the project-file functions of the page to the browser tests, which drive
// them through page.evaluate. `current` plays the part of the store's open project.
import { core, type Project } from '../../src/core';
import { openProjectFile, saveProjectFile, saveProjectFileAs } from '../../src/model/project-file';
import { downloadTextFile, pickTextFile } from '../../src/model/project-file/browser';

const exposed = {
  current: undefined as Project | undefined,
  newProject: (name: string) => (exposed.current = core.createProject(name, true, 'zh-CN')),
  saveProjectFile: (path: string | undefined) => saveProjectFile(path, { project: exposed.current!, unreadableTexts: [] }, 'en-US'),
  saveProjectFileAs: () => saveProjectFileAs({ project: exposed.current!, unreadableTexts: [] }, 'en-US'),
  /** Like the store: the current project changes only when a project was opened. */
  async open() {
    const opened = await openProjectFile('en-US');
    if (opened) exposed.current = opened.project.project;
    return opened;
  },
  downloadTextFile,
  pickTextFile,
};

declare global {
  interface Window {
    projectFileTest?: typeof exposed;
  }
}

window.projectFileTest = exposed;
document.body.dataset.ready = 'true';
