import { describe, expect, it, vi } from 'vitest';
import { createSplitMemory, fitSplit, onDiagramResized, onSplitSettled, syncSplit, type SplitMemory } from './split-sync';
import { fakeCollapsiblePanel } from '../../test/fake-panel';

describe('syncSplit', () => {
  it.each([
    { name: 'a closed flag collapses an open pane', open: false, collapsed: false, calls: ['collapse'] },
    { name: 'an open flag expands a collapsed pane, to its minimum when never seen open', open: true, collapsed: true, calls: ['expand', 'resize 180px'] },
    { name: 'a pane that agrees is not touched', open: true, collapsed: false, calls: [] },
    { name: 'a collapsed pane with a closed flag is not touched', open: false, collapsed: true, calls: [] },
  ])('$name', ({ open, collapsed, calls }) => {
    const diagram = fakeCollapsiblePanel(collapsed);
    const group = { setLayout: vi.fn() };
    syncSplit({ bottomPanelOpen: open, layoutResetNonce: 0 }, { group, diagram }, createSplitMemory());
    expect(diagram.calls).toEqual(calls);
    expect(group.setLayout).not.toHaveBeenCalled();
  });

  it('applies 45/55 once per new reset nonce, then opens the pane to the size it last had', () => {
    const memory = createSplitMemory();
    const store = { getState: () => ({ bottomPanelOpen: true, setBottomPanelOpen: vi.fn() }) };
    onDiagramResized({ inPixels: 300, asPercentage: 61.5 }, store, memory);
    const order: string[] = [];
    const group = { setLayout: vi.fn(() => void order.push('layout')) };
    const diagram = { ...fakeCollapsiblePanel(true), expand: () => void order.push('expand') };
    syncSplit({ bottomPanelOpen: true, layoutResetNonce: 2 }, { group, diagram }, memory);
    syncSplit({ bottomPanelOpen: true, layoutResetNonce: 2 }, { group, diagram }, memory);
    expect(group.setLayout).toHaveBeenCalledTimes(1);
    expect(group.setLayout).toHaveBeenCalledWith({ 'chain-input': 45, diagram: 55 });
    expect(order.slice(0, 2)).toEqual(['layout', 'expand']);
    expect(diagram.calls).toContain('resize 61.5%');
    expect(memory.appliedNonce).toBe(2);
  });

  it('applies the fitted defaults at a reset, and the fit again after a drag was reset', () => {
    const memory = createSplitMemory();
    const group = { setLayout: vi.fn() };
    const fitted = { 'chain-input': 62, diagram: 38 };
    fitSplit(fitted, group, memory, () => undefined);
    onSplitSettled(false, memory);
    fitSplit(fitted, group, memory, () => undefined);
    expect(group.setLayout).toHaveBeenCalledTimes(2);
    // A drag by the user: the split stays where it was put until Reset Layout.
    onSplitSettled(true, memory);
    fitSplit(fitted, group, memory, () => undefined);
    expect(group.setLayout).toHaveBeenCalledTimes(2);
    syncSplit({ bottomPanelOpen: true, layoutResetNonce: 1 }, { group, diagram: fakeCollapsiblePanel(false), defaults: fitted }, memory);
    expect(group.setLayout).toHaveBeenLastCalledWith(fitted);
    fitSplit(fitted, group, memory, () => undefined);
    expect(group.setLayout).toHaveBeenCalledTimes(4);
  });

  it('swallows a failing group, skipping the pane, and tries again at the next change', () => {
    const memory = createSplitMemory();
    const diagram = fakeCollapsiblePanel(false);
    const failing = { setLayout: () => { throw new Error('not laid out'); } };
    expect(() => syncSplit({ bottomPanelOpen: false, layoutResetNonce: 1 }, { group: failing, diagram }, memory)).not.toThrow();
    expect(diagram.calls).toEqual([]);
    expect(memory.appliedNonce).toBe(0);
    syncSplit({ bottomPanelOpen: false, layoutResetNonce: 1 }, { group: { setLayout: vi.fn() }, diagram }, memory);
    expect(diagram.calls).toEqual(['collapse']);
    expect(memory.appliedNonce).toBe(1);
  });

  it('ignores the sizes it causes itself until the pending microtasks have run', async () => {
    const memory = createSplitMemory();
    const setBottomPanelOpen = vi.fn();
    const store = { getState: () => ({ bottomPanelOpen: true, setBottomPanelOpen }) };
    syncSplit({ bottomPanelOpen: false, layoutResetNonce: 0 }, { group: null, diagram: fakeCollapsiblePanel(false) }, memory);
    onDiagramResized({ inPixels: 0, asPercentage: 0 }, store, memory);
    expect(setBottomPanelOpen).not.toHaveBeenCalled();
    await Promise.resolve();
    expect(memory.syncing).toBe(false);
  });
});

describe('onDiagramResized', () => {
  const memory = (): SplitMemory => createSplitMemory();
  it.each([
    { name: 'dragged shut (4 px) closes the bottom panel', px: 4, open: true, writes: [false] },
    { name: 'at 5 px the pane counts as open', px: 5, open: true, writes: [] },
    { name: 'dragged open opens the bottom panel', px: 200, open: false, writes: [true] },
    { name: 'collapsed while already closed writes nothing', px: 0, open: false, writes: [] },
  ])('$name', ({ px, open, writes }) => {
    const setBottomPanelOpen = vi.fn();
    onDiagramResized({ inPixels: px, asPercentage: px / 4 }, { getState: () => ({ bottomPanelOpen: open, setBottomPanelOpen }) }, memory());
    expect(setBottomPanelOpen.mock.calls.map((call) => call[0])).toEqual(writes);
  });
});
