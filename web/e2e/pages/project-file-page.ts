// Test page: exposes the project-file functions of the page to the browser tests, which drive
// them through page.evaluate.
import { downloadTextFile, pickTextFile } from '../../src/model/project-file-browser';

const exposed = { downloadTextFile, pickTextFile };

declare global {
  interface Window {
    projectFileTest?: typeof exposed;
  }
}

window.projectFileTest = exposed;
document.body.dataset.ready = 'true';
