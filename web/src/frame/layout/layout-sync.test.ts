import { describe, expect, it, vi } from 'vitest';
import {
  createLayoutSyncMemory,
  onPanelResized,
  syncLayout,
  type LayoutFlags,
  type LayoutFlagStore,
} from './layout-sync';
import { fakeCollapsiblePanel } from '../../test/fake-panel';

const explorerView: LayoutFlags = { activeView: 'explorer', sidebarVisible: true, previewOpen: true, layoutResetNonce: 0 };

describe('syncLayout', () => {
  it.each([
    { name: 'help collapses both open panels', flags: { ...explorerView, activeView: 'help' as const }, explorerCollapsed: false, previewCollapsed: false, explorer: ['collapse'], preview: ['collapse'] },
    { name: 'help leaves a collapsed panel alone', flags: { ...explorerView, activeView: 'help' as const }, explorerCollapsed: true, previewCollapsed: false, explorer: [], preview: ['collapse'] },
    // The fakes stay collapsed after expand(), as the group does for a size it never saw open.
    { name: 'shown flags expand collapsed panels, to their minimum when never seen open', flags: explorerView, explorerCollapsed: true, previewCollapsed: true, explorer: ['expand', 'resize 200px'], preview: ['expand', 'resize 220px'] },
    { name: 'hidden flags collapse open panels', flags: { ...explorerView, sidebarVisible: false, previewOpen: false }, explorerCollapsed: false, previewCollapsed: false, explorer: ['collapse'], preview: ['collapse'] },
    { name: 'panels that agree are not touched', flags: { ...explorerView, previewOpen: false }, explorerCollapsed: false, previewCollapsed: true, explorer: [], preview: [] },
  ])('$name', ({ flags, explorerCollapsed, previewCollapsed, explorer, preview }) => {
    const panels = { group: { setLayout: vi.fn() }, explorer: fakeCollapsiblePanel(explorerCollapsed), preview: fakeCollapsiblePanel(previewCollapsed) };
    syncLayout(flags, panels, createLayoutSyncMemory());
    expect(panels.explorer.calls).toEqual(explorer);
    expect(panels.preview.calls).toEqual(preview);
    expect(panels.group.setLayout).not.toHaveBeenCalled();
  });

  it('applies the default widths once per new reset nonce, before the panel flags', () => {
    const order: string[] = [];
    const group = { setLayout: vi.fn(() => void order.push('layout')) };
    const explorer = { ...fakeCollapsiblePanel(true), expand: () => void order.push('expand explorer') };
    const memory = createLayoutSyncMemory();
    const panels = { group, explorer, preview: fakeCollapsiblePanel(false) };
    syncLayout({ ...explorerView, layoutResetNonce: 1 }, panels, memory);
    syncLayout({ ...explorerView, layoutResetNonce: 1 }, panels, memory);
    expect(group.setLayout).toHaveBeenCalledTimes(1);
    expect(group.setLayout).toHaveBeenCalledWith({ explorer: 22, workspace: 58, preview: 20 });
    expect(order.slice(0, 2)).toEqual(['layout', 'expand explorer']);
    expect(memory.appliedNonce).toBe(1);
  });

  it('expands to the last open width the group reported', () => {
    const memory = createLayoutSyncMemory();
    const store = { getState: () => ({ activeView: 'help' as const, sidebarVisible: false, previewOpen: false, setSidebarVisible: vi.fn(), setPreviewOpen: vi.fn() }) };
    onPanelResized('preview', { inPixels: 300, asPercentage: 24.5 }, store, memory);
    onPanelResized('preview', { inPixels: 32, asPercentage: 2.6 }, store, memory);
    const preview = fakeCollapsiblePanel(true);
    syncLayout(explorerView, { group: null, explorer: fakeCollapsiblePanel(false), preview }, memory);
    expect(preview.calls).toEqual(['expand', 'resize 24.5%']);
  });

  it('swallows a failing panel group and tries the nonce again next time', () => {
    const memory = createLayoutSyncMemory();
    const preview = fakeCollapsiblePanel(true);
    const failing = { setLayout: () => { throw new Error('not laid out'); } };
    expect(() => syncLayout({ ...explorerView, layoutResetNonce: 1 }, { group: failing, explorer: fakeCollapsiblePanel(false), preview }, memory)).not.toThrow();
    // The failure skipped the rest of the unit.
    expect(preview.calls).toEqual([]);
    expect(memory.appliedNonce).toBe(0);
    expect(() => syncLayout({ ...explorerView, activeView: 'help' }, { group: null, explorer: null, preview: null }, memory)).not.toThrow();
  });

  it('keeps the sync flag set until the pending microtasks have run, except in help', async () => {
    const memory = createLayoutSyncMemory();
    const panels = { group: null, explorer: fakeCollapsiblePanel(false), preview: fakeCollapsiblePanel(false) };
    syncLayout(explorerView, panels, memory);
    expect(memory.syncing).toBe(true);
    await Promise.resolve();
    expect(memory.syncing).toBe(false);
    syncLayout({ ...explorerView, activeView: 'help' }, panels, memory);
    expect(memory.syncing).toBe(false);
  });
});

describe('onPanelResized', () => {
  function store(state: Partial<Pick<ReturnType<LayoutFlagStore['getState']>, 'activeView' | 'sidebarVisible' | 'previewOpen'>>) {
    const full = { activeView: 'explorer' as 'explorer' | 'help', sidebarVisible: true, previewOpen: true, setSidebarVisible: vi.fn(), setPreviewOpen: vi.fn(), ...state };
    return { getState: () => full, full };
  }

  it.each([
    { name: 'explorer dragged to 4 px hides the sidebar', panel: 'explorer' as const, px: 4, state: {}, sidebar: [false], preview: [] },
    { name: 'explorer at 5 px counts as open', panel: 'explorer' as const, px: 5, state: {}, sidebar: [], preview: [] },
    { name: 'explorer dragged open shows the sidebar', panel: 'explorer' as const, px: 210, state: { sidebarVisible: false }, sidebar: [true], preview: [] },
    { name: 'preview at its 32 px rail closes the results', panel: 'preview' as const, px: 32, state: {}, sidebar: [], preview: [false] },
    { name: 'preview at 36 px still counts as collapsed', panel: 'preview' as const, px: 36, state: {}, sidebar: [], preview: [false] },
    { name: 'preview dragged open opens the results', panel: 'preview' as const, px: 240, state: { previewOpen: false }, sidebar: [], preview: [true] },
    { name: 'sizes are ignored while help is shown', panel: 'explorer' as const, px: 0, state: { activeView: 'help' as const }, sidebar: [], preview: [] },
  ])('$name', ({ panel, px, state, sidebar, preview }) => {
    const s = store(state);
    onPanelResized(panel, { inPixels: px, asPercentage: px / 10 }, s, createLayoutSyncMemory());
    expect(s.full.setSidebarVisible.mock.calls.map((c) => c[0])).toEqual(sidebar);
    expect(s.full.setPreviewOpen.mock.calls.map((c) => c[0])).toEqual(preview);
  });

  it('ignores sizes while the sync flag is set', () => {
    const s = store({});
    onPanelResized('explorer', { inPixels: 0, asPercentage: 0 }, s, { ...createLayoutSyncMemory(), syncing: true });
    expect(s.full.setSidebarVisible).not.toHaveBeenCalled();
  });
});
