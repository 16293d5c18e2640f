// Keeping the panel group and the store's layout flags in agreement, both ways: the flags drive
// the panels (layout sync), and a user's drag of a panel shut or open sets the flags.
import { runIgnoringErrors } from '../../shell';
import type { ActiveView } from '../../model/store';
import { isExplorerCollapsedSize, isPreviewCollapsedSize, mainPanelDefaults } from './layout-constants';

export interface CollapsiblePanel {
  collapse(): void;
  expand(): void;
  isCollapsed(): boolean;
}

export interface PanelGroup {
  setLayout(layout: Record<string, number>): unknown;
}

export interface WorkbenchPanels {
  group: PanelGroup | null;
  explorer: CollapsiblePanel | null;
  preview: CollapsiblePanel | null;
}

export interface LayoutFlags {
  activeView: ActiveView;
  sidebarVisible: boolean;
  previewOpen: boolean;
  layoutResetNonce: number;
}

/** Bookkeeping of the layout for one page load. */
export interface LayoutSyncMemory {
  /** Set while the sync's own panel changes are being reported back. */
  syncing: boolean;
  appliedNonce: number;
}

export function createLayoutSyncMemory(): LayoutSyncMemory {
  return { syncing: false, appliedNonce: 0 };
}

function showPanel(panel: CollapsiblePanel | null, shown: boolean): void {
  if (!panel) throw new Error('panel not registered');
  if (shown && panel.isCollapsed()) panel.expand();
  if (!shown && !panel.isCollapsed()) panel.collapse();
}

/**
 * Brings the panels in line with the flags. The sync flag stays set until the pending microtasks
 * have run, since the group reports the resulting sizes within that time.
 */
export function syncLayout(
  flags: LayoutFlags,
  panels: WorkbenchPanels,
  memory: LayoutSyncMemory,
  afterMicrotasks: (task: () => void) => void = queueMicrotask,
): void {
  memory.syncing = true;
  if (flags.activeView === 'help') {
    runIgnoringErrors(() => showPanel(panels.explorer, false));
    runIgnoringErrors(() => showPanel(panels.preview, false));
    memory.syncing = false;
    return;
  }
  // One unit: a failure (say, a panel not registered yet) skips the rest until the next sync.
  runIgnoringErrors(() => {
    if (flags.layoutResetNonce > memory.appliedNonce) {
      if (!panels.group) throw new Error('panel group not registered');
      panels.group.setLayout({ ...mainPanelDefaults });
      memory.appliedNonce = flags.layoutResetNonce;
    }
    showPanel(panels.explorer, flags.sidebarVisible);
    showPanel(panels.preview, flags.previewOpen);
  });
  afterMicrotasks(() => {
    memory.syncing = false;
  });
}

export interface LayoutFlagStore {
  getState(): {
    activeView: ActiveView;
    sidebarVisible: boolean;
    previewOpen: boolean;
    setSidebarVisible(visible: boolean): void;
    setPreviewOpen(open: boolean): void;
  };
}

export type ResizedPanel = 'explorer' | 'preview';

/** A size the group reported for the explorer or preview: a drag shut or open sets the flag. */
export function onPanelResized(panel: ResizedPanel, pixels: number, store: LayoutFlagStore, memory: LayoutSyncMemory): void {
  // Read at this moment, not from the last render: help may have been entered since.
  const state = store.getState();
  if (memory.syncing || state.activeView === 'help') return;
  if (panel === 'explorer') {
    const shown = !isExplorerCollapsedSize(pixels);
    if (shown !== state.sidebarVisible) state.setSidebarVisible(shown);
  } else {
    const shown = !isPreviewCollapsedSize(pixels);
    if (shown !== state.previewOpen) state.setPreviewOpen(shown);
  }
}
