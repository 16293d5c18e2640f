import { beforeEach, describe, expect, it } from 'vitest';
import { makeStore, scriptedFiles } from './test-kit';
import type { SaveOutcome } from './types';

beforeEach(() => localStorage.clear());

function setup(path?: string) {
  const script = scriptedFiles();
  const store = makeStore({ files: script.files });
  if (path) store.api.getState().loadProject(path, store.api.getState().project);
  store.api.getState().setHeader({ notes: 'edited' });
  return { ...store, calls: script.calls, s: () => store.api.getState() };
}

describe('saving', () => {
  it('a saved Save writes the committed project to the known path and marks it clean', async () => {
    const { s, calls } = setup('/home/u/a.quorvel.json');
    const before = s();
    const pending = before.saveProject();
    const call = calls[0]!;
    expect(call).toMatchObject({ kind: 'save', path: '/home/u/a.quorvel.json' });
    expect(call.project.updatedAt > before.project.updatedAt).toBe(true);
    expect(call.project.chains[0]!.header.notes).toBe('edited');
    call.release({ status: 'saved', path: '/home/u/a.quorvel.json' });
    expect(await pending).toEqual({ status: 'saved', path: '/home/u/a.quorvel.json' });
    expect(s().project).toBe(call.project);
    expect(s()).toMatchObject({ projectFilePath: '/home/u/a.quorvel.json', isDirty: false });
    expect(JSON.parse(localStorage.getItem('quorvel-app')!).state.project).toEqual(call.project);
  });

  it('Save As goes through the save-as operation and takes the chosen path', async () => {
    const { s, calls } = setup('/home/u/a.quorvel.json');
    const pending = s().saveProjectAs();
    expect(calls[0]!.kind).toBe('saveAs');
    calls[0]!.release({ status: 'saved', path: '/home/u/b.quorvel.json' });
    await pending;
    expect(s()).toMatchObject({ projectFilePath: '/home/u/b.quorvel.json', isDirty: false });
  });

  it.each<SaveOutcome>([{ status: 'cancelled' }, { status: 'failed', error: new Error('disk') }])(
    'a $status save leaves the state and the stored value as they were',
    async (outcome) => {
      const { s, calls } = setup();
      const before = s();
      const storedBefore = localStorage.getItem('quorvel-app');
      const pending = before.saveProjectAs();
      calls[0]!.release(outcome);
      expect(await pending).toBe(outcome);
      expect(s()).toBe(before);
      expect(localStorage.getItem('quorvel-app')).toBe(storedBefore);
    },
  );

  it('a rejected file operation resolves to failed instead of raising', async () => {
    const store = makeStore({
      files: {
        saveProjectFile: () => Promise.reject(new Error('bridge gone')),
        saveProjectFileAs: () => Promise.reject(new Error('bridge gone')),
      },
    });
    const silence = console.error;
    console.error = () => {};
    try {
      await expect(store.api.getState().saveProject()).resolves.toMatchObject({ status: 'failed' });
    } finally {
      console.error = silence;
    }
  });

  it('keeps edits made while the dialog was open, still marked unsaved', async () => {
    const { s, calls } = setup();
    const pending = s().saveProjectAs();
    s().setHeader({ notes: 'typed during the dialog' });
    s().toggleSidebar();
    calls[0]!.release({ status: 'saved', path: '/home/u/c.quorvel.json' });
    await pending;
    expect(s().header.notes).toBe('typed during the dialog');
    expect(s().project.chains[0]!.header.notes).toBe('typed during the dialog');
    expect(s()).toMatchObject({ isDirty: true, projectFilePath: '/home/u/c.quorvel.json', sidebarVisible: false });
  });

  it('leaves a project opened while the dialog was open untouched by the earlier save', async () => {
    const { s, calls } = setup();
    const pending = s().saveProjectAs();
    const opened = { ...s().project, projectName: 'Other' };
    s().loadProject('/home/u/other.quorvel.json', opened);
    calls[0]!.release({ status: 'saved', path: '/home/u/c.quorvel.json' });
    await pending;
    expect(s().project).toBe(opened);
    expect(s()).toMatchObject({ projectFilePath: '/home/u/other.quorvel.json', isDirty: false });
  });
});
