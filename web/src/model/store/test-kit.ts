// Helpers for the store's tests: a store over a given storage, a clock that moves on every
// reading, and file operations whose outcome the test decides.
import { core, type ProjectFileContent } from '../../core';
import { createAppStore, type AppStoreOptions } from './create';
import { createStartSignal } from './start';
import type { UnreadableText } from '../unreadable-texts';
import type { Project, SaveOutcome, StoreFiles } from './types';

/** ISO times one second apart, starting at a fixed instant. */
export function steppingClock(start = Date.UTC(2026, 0, 2, 3, 4, 5)) {
  let t = start;
  return () => new Date((t += 1000)).toISOString();
}

/** File operations that answer with the outcomes queued by the test, each when released. */
export function scriptedFiles() {
  const calls: {
    kind: 'save' | 'saveAs';
    path: string | undefined;
    project: Project;
    unreadableTexts: readonly UnreadableText[];
    release(outcome: SaveOutcome): void;
  }[] = [];
  const answer = (kind: 'save' | 'saveAs', path: string | undefined, { project, unreadableTexts }: ProjectFileContent) =>
    new Promise<SaveOutcome>((release) => calls.push({ kind, path, project, unreadableTexts, release }));
  const files: StoreFiles = {
    saveProjectFile: (path, content) => answer('save', path, content),
    saveProjectFileAs: (content) => answer('saveAs', undefined, content),
  };
  return { files, calls };
}

export function makeStore(options: Partial<AppStoreOptions> & { files?: StoreFiles } = {}) {
  const now = steppingClock();
  const deps = { core, files: options.files ?? scriptedFiles().files, now, ...options.deps };
  return createAppStore({ storage: () => window.localStorage, start: createStartSignal(), ...options, deps });
}
