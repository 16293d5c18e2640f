import { describe, expect, it, vi } from 'vitest';
import type { CollapsiblePanel } from '../../frame/layout/layout-sync';
import { createSplitMemory, onDiagramResized, syncSplit, type SplitMemory } from './split-sync';

/** A pane that stays as it is, as the group leaves a pane it never saw open. */
function fakePane(collapsed: boolean): CollapsiblePanel & { calls: string[] } {
  const calls: string[] = [];
  return {
    calls,
    isCollapsed: () => collapsed,
    collapse: () => void calls.push('collapse'),
    expand: () => void calls.push('expand'),
    resize: (size) => void calls.push(`resize ${size}`),
  };
}

describe('syncSplit', () => {
  it.each([
    { name: 'a closed flag collapses an open pane', open: false, collapsed: false, calls: ['collapse'] },
    { name: 'an open flag expands a collapsed pane, to its minimum when never seen open', open: true, collapsed: true, calls: ['expand', 'resize 180px'] },
    { name: 'a pane that agrees is not touched', open: true, collapsed: false, calls: [] },
    { name: 'a collapsed pane with a closed flag is not touched', open: false, collapsed: true, calls: [] },
  ])('$name', ({ open, collapsed, calls }) => {
    const diagram = fakePane(collapsed);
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
    const diagram = { ...fakePane(true), expand: () => void order.push('expand') };
    syncSplit({ bottomPanelOpen: true, layoutResetNonce: 2 }, { group, diagram }, memory);
    syncSplit({ bottomPanelOpen: true, layoutResetNonce: 2 }, { group, diagram }, memory);
    expect(group.setLayout).toHaveBeenCalledTimes(1);
    expect(group.setLayout).toHaveBeenCalledWith({ 'chain-input': 45, diagram: 55 });
    expect(order.slice(0, 2)).toEqual(['layout', 'expand']);
    expect(diagram.calls).toContain('resize 61.5%');
    expect(memory.appliedNonce).toBe(2);
  });

  it('swallows a failing group, skipping the pane, and tries again at the next change', () => {
    const memory = createSplitMemory();
    const diagram = fakePane(false);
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
    syncSplit({ bottomPanelOpen: false, layoutResetNonce: 0 }, { group: null, diagram: fakePane(false) }, memory);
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
