import { beforeEach, describe, expect, it, vi } from 'vitest';
import { makeStore } from './test-kit';
import type { AppState, Project } from './types';

beforeEach(() => localStorage.clear());

function storeWithChains(count: number) {
  const store = makeStore();
  for (let i = 1; i < count; i++) store.api.getState().addToleranceChain();
  return store;
}

function chainIds(s: AppState) {
  return s.project.chains.map((c) => c.id);
}

describe('chains', () => {
  it('addToleranceChain appends an empty chain numbered by the chain count and makes it active', () => {
    const { api } = storeWithChains(2);
    api.getState().setHeader({ notes: 'first chain edited' });
    api.getState().selectChain(chainIds(api.getState())[0]!);
    const before = api.getState();
    before.addToleranceChain();
    const s = api.getState();
    expect(s.project.chains).toHaveLength(3);
    expect(s.activeChainId).toBe(s.project.chains[2]!.id);
    expect(s.header.interfaceId).toBe('3');
    expect(s.chainRows).toEqual([]);
    expect(s.analysis.nominalGap).toBe(0);
    expect(s.project.chains[0]!.header.notes).toBe('');
    expect(s.project.chains[1]!.header.notes).toBe('first chain edited');
    expect(s.project.updatedAt > before.project.updatedAt).toBe(true);
    expect(s.isDirty).toBe(true);
  });

  it('selectChain commits the working copy, switches, and leaves isDirty alone', () => {
    const { api } = storeWithChains(2);
    const [first, second] = chainIds(api.getState());
    api.getState().selectChain(first!);
    const seedRows = api.getState().chainRows;
    expect(seedRows).toHaveLength(3);
    api.getState().loadProject('/p.quorvel.json', api.getState().project);
    const before = api.getState();
    before.selectChain(second!);
    const s = api.getState();
    expect(s.activeChainId).toBe(second);
    expect(s.chainRows).toEqual([]);
    expect(s.isDirty).toBe(false);
    expect(s.project.updatedAt > before.project.updatedAt).toBe(true);
  });

  it('selectChain of an unknown id changes nothing, not even updatedAt, but still writes', () => {
    const { api } = makeStore();
    const before = api.getState();
    const listener = vi.fn();
    api.subscribe(listener);
    before.selectChain('no-such-chain');
    expect(api.getState()).toBe(before);
    expect(listener).not.toHaveBeenCalled();
    expect(localStorage.getItem('quorvel-app')).not.toBeNull();
  });

  it('removeToleranceChain on a one-chain project changes nothing', () => {
    const { api } = makeStore();
    const before = api.getState();
    before.removeToleranceChain(before.activeChainId);
    expect(api.getState()).toBe(before);
  });

  it.each([
    ['the active chain', 2, [0, 1], 0],
    ['another chain', 0, [1, 2], 2],
  ])('removing %s of three', (_name, removed, remaining, expectedActive) => {
    const { api } = storeWithChains(3);
    const ids = chainIds(api.getState());
    api.getState().setHeader({ notes: 'kept' });
    api.getState().removeToleranceChain(ids[removed]!);
    const s = api.getState();
    expect(chainIds(s)).toEqual(remaining.map((i) => ids[i]));
    expect(s.activeChainId).toBe(ids[expectedActive]);
    expect(s.isDirty).toBe(true);
    // The edit made before the removal is in the project whichever chain stayed active.
    expect(s.project.chains.some((c) => c.header.notes === 'kept')).toBe(removed !== 2);
  });

  it.each([
    ['the active chain', 0],
    ['another chain', 2],
  ])('removing %s of a saved project marks it changed', (_name, removed) => {
    const { api } = storeWithChains(3);
    api.getState().loadProject('/p.quorvel.json', api.getState().project);
    expect(api.getState().isDirty).toBe(false);
    const ids = chainIds(api.getState());
    expect(api.getState().activeChainId).toBe(ids[0]);
    api.getState().removeToleranceChain(ids[removed]!);
    const s = api.getState();
    expect(chainIds(s)).toEqual(ids.filter((_, i) => i !== removed));
    expect(s.isDirty).toBe(true);
  });

  it('removing the active chain makes the first remaining chain active with its working copy', () => {
    const { api } = storeWithChains(3);
    const ids = chainIds(api.getState());
    api.getState().selectChain(ids[0]!);
    api.getState().removeToleranceChain(ids[0]!);
    const s = api.getState();
    expect(s.activeChainId).toBe(ids[1]);
    expect(s.header.interfaceId).toBe('2');
  });
});

describe('project', () => {
  it('setProjectName stores the name untrimmed, stamps and marks the project', () => {
    const { api } = makeStore();
    const before = api.getState();
    before.setProjectName('  Pump  ');
    const s = api.getState();
    expect(s.project.projectName).toBe('  Pump  ');
    expect(s.project.updatedAt > before.project.updatedAt).toBe(true);
    expect(s.isDirty).toBe(true);
    expect(s.analysis).toBe(before.analysis);
  });

  it('newProject with a blank name in zh-CN gives the Chinese untitled project', () => {
    const { api } = makeStore();
    api.getState().loadProject('/x.quorvel.json', api.getState().project);
    api.getState().setActiveView('help');
    api.getState().setLocale('zh-CN');
    expect(api.getState().chainRows[0]!.description).toMatch(/^[A-Za-z]/);
    api.getState().newProject('  ');
    const s = api.getState();
    expect(s.project.projectName).toBe('未命名项目');
    expect(s.chainRows[0]!.description).not.toMatch(/^[A-Za-z]/);
    expect(s.projectFilePath).toBeUndefined();
    expect(s.isDirty).toBe(true);
    expect(s.activeChainId).toBe(s.project.chains[0]!.id);
    expect(s.activeView).toBe('help');
  });

  it('loadProject installs a project with chains and marks it clean', () => {
    const { api } = makeStore();
    api.getState().setProjectName('changed');
    const loaded: Project = { ...api.getState().project, projectName: 'Loaded' };
    api.getState().loadProject('/home/u/a.quorvel.json', loaded);
    const s = api.getState();
    expect(s.project).toBe(loaded);
    expect(s.projectFilePath).toBe('/home/u/a.quorvel.json');
    expect(s.isDirty).toBe(false);
  });

  it('loadProject of a chainless project changes and writes nothing', () => {
    const { api } = makeStore();
    const before = api.getState();
    before.loadProject('/empty.quorvel.json', { ...before.project, chains: [] });
    expect(api.getState()).toBe(before);
    expect(localStorage.getItem('quorvel-app')).toBeNull();
  });
});

describe('view and layout', () => {
  it('entering help remembers the panels once, leaving restores them', () => {
    const { api } = makeStore();
    const a = () => api.getState();
    a().setPreviewOpen(false);
    a().setActiveView('help');
    expect(a()).toMatchObject({ activeView: 'help', sidebarVisible: false, previewOpen: false });
    a().setActiveHelpTopic('formulas');
    expect(a().layoutBeforeHelp).toEqual({ sidebarVisible: true, previewOpen: false });
    a().setActiveView('explorer');
    expect(a()).toMatchObject({ activeView: 'explorer', sidebarVisible: true, previewOpen: false, activeHelpTopic: 'formulas' });
    expect(a().layoutBeforeHelp).toBeUndefined();
  });

  it('resetLayout shows every panel, returns to the explorer and raises the nonce', () => {
    const { api } = makeStore();
    const a = () => api.getState();
    a().setActiveHelpTopic('user-guide');
    a().toggleBottomPanel();
    a().resetLayout();
    a().resetLayout();
    expect(a()).toMatchObject({
      activeView: 'explorer',
      sidebarVisible: true,
      previewOpen: true,
      bottomPanelOpen: true,
      layoutResetNonce: 2,
      layoutBeforeHelp: undefined,
    });
  });

  it('view, layout, dialog and language actions leave the project and isDirty alone', () => {
    const { api } = makeStore();
    const before = api.getState();
    const s = () => api.getState();
    s().setLocale('zh-CN');
    s().toggleSidebar();
    s().setHeaderDialogOpen(true);
    s().setProjectSettingsOpen(true);
    s().setActiveView('help');
    expect(s().project).toBe(before.project);
    expect(s().isDirty).toBe(false);
    expect(s()).toMatchObject({ locale: 'zh-CN', headerDialogOpen: true, projectSettingsOpen: true });
  });
});
