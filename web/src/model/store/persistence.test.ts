import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { core } from '../../core';
import { makeStore, scriptedFiles } from './test-kit';
import type { Project } from './types';

const key = 'quorvel-app';

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

function stored() {
  return JSON.parse(localStorage.getItem(key)!);
}

/** A previous run: a store edited into a recognisable state, whose envelope is then kept. */
function previousRun() {
  const { api } = makeStore();
  const a = () => api.getState();
  a().addToleranceChain();
  a().addChainRow();
  a().updateChainRow(a().chainRows[0]!.id, { nominalDim: 4, dimTolerance: 0.1 });
  a().loadProject('/home/u/cover.quorvel.json', a().project);
  a().setHeader({ calculatedInterface: 'Lid gap' });
  a().setLocale('zh-CN');
  a().setPreviewOpen(false);
  a().setBottomPanelOpen(false);
  return api.getState();
}

describe('writing', () => {
  it('writes the envelope with the eleven persisted fields in order, and nothing at start', () => {
    const { api } = makeStore();
    expect(localStorage.getItem(key)).toBeNull();
    api.getState().setSidebarVisible(false);
    const text = localStorage.getItem(key)!;
    const envelope = JSON.parse(text);
    expect(Object.keys(envelope)).toEqual(['state', 'version']);
    expect(envelope.version).toBe(0);
    expect(Object.keys(envelope.state)).toEqual([
      'project', 'unreadableTexts', 'isDirty', 'activeChainId', 'locale', 'projectFilePath', 'previewOpen',
      'sidebarVisible', 'bottomPanelOpen', 'activeView', 'activeHelpTopic',
    ]);
    expect(envelope.state).toMatchObject({ projectFilePath: null, sidebarVisible: false, locale: 'en-US' });
    expect(envelope.state.project).toEqual(api.getState().project);
    expect(text).not.toContain('\n');
  });

  it.each([
    ['quota exceeded', new DOMException('full', 'QuotaExceededError')],
    ['storage disabled', new DOMException('denied', 'SecurityError')],
  ])('a failed write (%s) is logged and the state in memory stays', (_name, failure) => {
    const { api } = makeStore();
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw failure;
    });
    expect(() => api.getState().setHeader({ notes: 'kept in memory' })).not.toThrow();
    expect(api.getState().header.notes).toBe('kept in memory');
    expect(api.getState().isDirty).toBe(true);
    expect(log).toHaveBeenCalledWith(expect.any(String), failure);
  });

  it('runs in memory on the initial state when web storage cannot be reached at all', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { api, start } = makeStore({
      storage: () => {
        throw new DOMException('denied', 'SecurityError');
      },
    });
    expect(start.hasFinished()).toBe(true);
    expect(api.getState().project.projectName).toBe('Untitled Project');
    expect(() => api.getState().addChainRow()).not.toThrow();
    expect(api.getState().chainRows).toHaveLength(4);
  });
});

describe('restoring', () => {
  it('brings back project, unsaved mark, active chain, language, file path and panels', () => {
    const last = previousRun();
    const { api } = makeStore();
    const s = api.getState();
    expect(s.project).toEqual(last.project);
    expect(s.activeChainId).toBe(last.activeChainId);
    expect(s.header.calculatedInterface).toBe('Lid gap');
    expect(s.chainRows).toEqual(last.chainRows);
    expect(s.analysis).toEqual(last.analysis);
    expect(s).toMatchObject({
      locale: 'zh-CN',
      projectFilePath: '/home/u/cover.quorvel.json',
      previewOpen: false,
      sidebarVisible: true,
      bottomPanelOpen: false,
      // Edited after it was opened, never saved.
      isDirty: true,
      layoutResetNonce: 0,
      headerDialogOpen: false,
    });
  });

  it('does not write back while restoring', () => {
    previousRun();
    const before = localStorage.getItem(key);
    const setItem = vi.spyOn(Storage.prototype, 'setItem');
    makeStore();
    expect(setItem).not.toHaveBeenCalled();
    expect(localStorage.getItem(key)).toBe(before);
  });

  it('passes every stored chain through the normalisation', () => {
    const last = previousRun();
    const envelope = stored();
    const rows = envelope.state.project.chains[0].chainRows;
    envelope.state.project.chains[0].chainRows = rows
      .reverse()
      .map(({ no: _no, ...rest }: { no: number }) => rest);
    delete envelope.state.project.chains[1].specification;
    envelope.state.activeChainId = last.project.chains[0]!.id;
    localStorage.setItem(key, JSON.stringify(envelope));
    const s = makeStore().api.getState();
    expect(s.chainRows.map((r) => [r.partCode, r.no])).toEqual([['D', 1], ['B', 2], ['A', 3]]);
    expect(s.project.chains[1]!.specification).toMatchObject({ lowerLimit: -1, upperLimit: 1 });
  });

  it('makes the first chain active when the stored id names none', () => {
    const last = previousRun();
    const envelope = stored();
    envelope.state.activeChainId = 'gone';
    localStorage.setItem(key, JSON.stringify(envelope));
    expect(makeStore().api.getState().activeChainId).toBe(last.project.chains[0]!.id);
  });

  it('gives chains sharing an id distinct ids', () => {
    previousRun();
    const envelope = stored();
    envelope.state.project.chains[1].id = envelope.state.project.chains[0].id;
    localStorage.setItem(key, JSON.stringify(envelope));
    const ids = makeStore().api.getState().project.chains.map((c) => c.id);
    expect(new Set(ids).size).toBe(2);
  });

  it('gives a repeated chain id of any type a new one and keeps the first, as project files do', () => {
    previousRun();
    const envelope = stored();
    const [first, second] = envelope.state.project.chains;
    envelope.state.project.chains = [{ ...first, id: 7 }, { ...second, id: 7 }, { ...first, id: 'x' }];
    envelope.state.activeChainId = 'x';
    localStorage.setItem(key, JSON.stringify(envelope));
    const s = makeStore().api.getState();
    const ids = s.project.chains.map((c) => c.id as unknown);
    expect(ids[0]).toBe('7'); // an id is a text, as every text field
    expect(ids[1]).toMatch(/^[0-9a-f-]{36}$/);
    expect(ids[2]).toBe('x');
    expect(s.activeChainId).toBe('x');
  });

  it.each([
    ['a name that is a number', { projectName: 42 }],
    ['a name that is a flag', { projectName: true }],
    ['a name of the wrong kind', { projectName: ['Lid'] }],
    ['a version written as text', { version: '6' }],
    ['times that are numbers', { createdAt: 20260101, updatedAt: 7 }],
  ])('reads the project’s own fields as a project file’s: %s', (_name, fields) => {
    previousRun();
    const envelope = stored();
    const project = { ...envelope.state.project, ...fields };
    localStorage.setItem(key, JSON.stringify({ ...envelope, state: { ...envelope.state, project } }));
    const { api } = makeStore();
    const fromFile = core.parseProjectFile(JSON.stringify(project), api.getState().project.updatedAt);
    const ownFields = (p: Project) => [p.version, p.projectName, p.createdAt, p.updatedAt];
    expect(ownFields(api.getState().project)).toEqual(ownFields(fromFile));
    // An edit keeps them: the store works on what it restored, not on the stored text.
    api.getState().setHeader({ notes: 'edited' });
    expect(api.getState().project.projectName).toBe(fromFile.projectName);
  });

  type Envelope = { state: Record<string, unknown> & { project: Record<string, unknown> & { chains: Record<string, unknown>[] } } };
  const withProject = (e: Envelope, project: Record<string, unknown>) =>
    JSON.stringify({ ...e, state: { ...e.state, project: { ...e.state.project, ...project } } });
  const withFirstChain = (e: Envelope, chain: Record<string, unknown>) =>
    withProject(e, { chains: [{ ...e.state.project.chains[0], ...chain }, ...e.state.project.chains.slice(1)] });
  const unreadableCopies: [string, (envelope: Envelope) => string][] = [
    ['text cut short', (e) => JSON.stringify(e).slice(0, 200)],
    ['an older or newer version', (e) => JSON.stringify({ ...e, version: 1 })],
    ['a version that is not a number', (e) => JSON.stringify({ ...e, version: '0' })],
    ['an envelope that is a list', (e) => JSON.stringify([e])],
    ['an envelope of another shape', (e) => JSON.stringify({ ...e, saved: e.state })],
    ['a state that is a number', () => JSON.stringify({ state: 7, version: 0 })],
    ['a project that is text', (e) => JSON.stringify({ ...e, state: { ...e.state, project: 'x' } })],
    ['a project with no chains', (e) => withProject(e, { chains: [] })],
    ['chains that are text', (e) => withProject(e, { chains: 'x' })],
    ['chains that are not a list', (e) => withProject(e, { chains: {} })],
    ['a chain that is not an object', (e) => withProject(e, { chains: [...e.state.project.chains, null] })],
    ['rows that are a number', (e) => withFirstChain(e, { chainRows: 5 })],
    ['a row that is not an object', (e) => withFirstChain(e, { chainRows: [3] })],
    ['a header that is text', (e) => withFirstChain(e, { header: 'Lid gap' })],
    ['a specification that is a list', (e) => withFirstChain(e, { specification: [] })],
  ];

  it.each(unreadableCopies)('%s: the seed is shown and the stored copy kept until the user chooses another', (_name, spoil) => {
    previousRun();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const text = spoil(stored());
    localStorage.setItem(key, text);
    const { api, keeping, start } = makeStore();
    const a = () => api.getState();
    expect(start.hasFinished()).toBe(true);
    expect(a().project.projectName).toBe('Untitled Project');
    expect(a().chainRows.map((r) => r.partCode)).toEqual(['A', 'B', 'D']);
    expect(a()).toMatchObject({ locale: 'en-US', projectFilePath: undefined, isDirty: false });
    expect(keeping.getState().status).toBe('held');
    // Looking around and editing the seed shown in its place write nothing over it...
    a().toggleSidebar();
    a().setLocale('zh-CN');
    a().setActiveView('help');
    a().setHeader({ notes: 'new work' });
    a().addChainRow();
    expect(localStorage.getItem(key)).toBe(text);
    // ...nor does the next start, which holds it again...
    expect(makeStore().keeping.getState().status).toBe('held');
    expect(localStorage.getItem(key)).toBe(text);
    // ...a project the user creates does, and from then on every update.
    a().newProject('Next');
    expect(stored().state.project).toEqual(a().project);
    expect(keeping.getState().status).toBe('kept');
    a().toggleSidebar();
    expect(stored().state.sidebarVisible).toBe(a().sidebarVisible);
  });

  it.each([
    ['nothing but an empty envelope', () => '{}'],
    ['an envelope without a state', () => JSON.stringify({ version: 0 })],
    ['an envelope without a version', (e: Envelope) => JSON.stringify({ state: e.state })],
    ['a state without a project', () => JSON.stringify({ state: { locale: 'zh-CN' }, version: 0 })],
    ['a project that is null', (e: Envelope) => JSON.stringify({ ...e, state: { ...e.state, project: null } })],
    ['a chain without rows, header or specification', (e: Envelope) => withProject(e, { chains: [{ id: 'c1' }] })],
    ['a chain whose parts are null', (e: Envelope) => withFirstChain(e, { header: null, specification: null, chainRows: null })],
    ['rows missing fields', (e: Envelope) => withFirstChain(e, { chainRows: [{ id: 'r1' }, {}] })],
    ['a field of the state this version does not know', (e: Envelope) => JSON.stringify({ ...e, state: { ...e.state, typedTexts: { r1: '4.' } } })],
  ])('%s is restored as the Parts allow, and followed by the next write', (_name, partial) => {
    previousRun();
    localStorage.setItem(key, partial(stored()));
    const { api, keeping } = makeStore();
    expect(keeping.getState().status).toBe('kept');
    expect(api.getState().project.chains.length).toBeGreaterThan(0);
    api.getState().toggleSidebar();
    expect(stored().state.project).toEqual(api.getState().project);
  });

  it.each([
    { name: 'saving the work to a file', choose: (store: ReturnType<typeof makeStore>) => store.api.getState().saveProject() },
    {
      name: 'opening a project',
      choose: async (store: ReturnType<typeof makeStore>) =>
        store.api.getState().loadProject(undefined, store.api.getState().project),
    },
  ])('a stored project that could not be restored is replaced after $name', async ({ choose }) => {
    previousRun();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const envelope = stored();
    envelope.state.project.chains.push(null);
    localStorage.setItem(key, JSON.stringify(envelope));
    const files = scriptedFiles();
    const store = makeStore({ files: files.files });
    store.api.getState().setHeader({ notes: 'seed edited' });
    const choosing = choose(store);
    files.calls[0]?.release({ status: 'saved', path: '/home/u/kept.quorvel.json' });
    await choosing;
    expect(stored().state.project.chains[0].header.notes).toBe('seed edited');
    expect(store.keeping.getState().status).toBe('kept');
  });

  it('keeps every chain and row of a stored project holding one field nested 100,000 levels deep', () => {
    const last = previousRun();
    const envelope = stored();
    const row = envelope.state.project.chains[0].chainRows[1];
    // JSON.parse reads such a text, JSON.stringify would not write it.
    row.description = 'deep';
    localStorage.setItem(key, JSON.stringify(envelope).replace('"deep"', '['.repeat(100_000) + ']'.repeat(100_000)));
    const { api, keeping } = makeStore();
    const s = api.getState();
    expect(s.project.chains.map((c) => c.id)).toEqual(last.project.chains.map((c) => c.id));
    expect(s.project.chains[0]!.chainRows.map((r) => r.id)).toEqual(last.project.chains[0]!.chainRows.map((r) => r.id));
    // The field itself, a list where a text belongs, reads as an empty text.
    expect(s.project.chains[0]!.chainRows[1]!.description).toBe('');
    expect(JSON.stringify(s.project).length).toBeLessThan(JSON.stringify(last.project).length + 100);
    expect(s.project.chains[0]!.chainRows[0]).toEqual(last.project.chains[0]!.chainRows[0]);
    expect(keeping.getState().status).toBe('kept');
  });

  it('restores texts holding lone surrogates, made well-formed', () => {
    previousRun();
    const envelope = stored();
    envelope.state.project.chains[0].header.notes = 'a\ud800b';
    envelope.state.project.projectName = 'p\udc00';
    localStorage.setItem(key, JSON.stringify(envelope));
    const s = makeStore().api.getState();
    expect(s.project.chains[0]!.header.notes).toBe('a\ufffdb');
    expect(s.project.chains).toHaveLength(2);
  });

  it('keeps the usable rest of a state of mixed quality', () => {
    const last = previousRun();
    const envelope = stored();
    Object.assign(envelope.state, {
      locale: 'fr-FR',
      previewOpen: 'no',
      activeView: 'garden',
      activeHelpTopic: 12,
      projectFilePath: { path: '/x' },
    });
    envelope.state.project.projectName = 42;
    localStorage.setItem(key, JSON.stringify(envelope));
    const s = makeStore().api.getState();
    expect(s.project.chains.map((c) => c.id)).toEqual(last.project.chains.map((c) => c.id));
    expect(typeof s.project.projectName).toBe('string');
    expect(s).toMatchObject({
      locale: 'en-US',
      previewOpen: true,
      activeView: 'explorer',
      activeHelpTopic: 'user-guide',
      projectFilePath: undefined,
    });
  });

  it.each([
    { name: 'edits never saved', mark: true, restored: true },
    { name: 'a saved project', mark: false, restored: false },
    { name: 'a state stored without the mark', mark: undefined, restored: false },
    { name: 'a mark that is not a flag', mark: 'yes', restored: false },
  ])('restores the unsaved mark: $name', ({ mark, restored }) => {
    previousRun();
    const envelope = stored();
    if (mark === undefined) delete envelope.state.isDirty;
    else envelope.state.isDirty = mark;
    localStorage.setItem(key, JSON.stringify(envelope));
    expect(makeStore().api.getState().isDirty).toBe(restored);
  });

  it('keeps edits that were never saved marked unsaved through a restart', async () => {
    const files = scriptedFiles();
    const first = makeStore({ files: files.files }).api;
    first.getState().setHeader({ notes: 'saved' });
    const saving = first.getState().saveProject();
    files.calls[0]!.release({ status: 'saved', path: '/home/u/a.quorvel.json' });
    await saving;
    expect(makeStore().api.getState().isDirty).toBe(false);
    first.getState().setHeader({ notes: 'not saved' });
    expect(makeStore().api.getState()).toMatchObject({ isDirty: true, header: { notes: 'not saved' } });
  });

  it('with a state but no project, starts a new untitled project in the stored language', () => {
    localStorage.setItem(key, JSON.stringify({ state: { locale: 'zh-CN', activeView: 'help' }, version: 0 }));
    const s = makeStore().api.getState();
    expect(s.project.projectName).toBe('未命名项目');
    expect(s).toMatchObject({ locale: 'zh-CN', activeView: 'help' });
  });
});
