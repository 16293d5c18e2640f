// Keeping the panel group and the store's layout flags in agreement, both ways: the flags drive
// the panels (layout sync), and a user's drag of a panel shut or open sets the flags.
import { runIgnoringErrors } from '../../platform';
import type { ActiveView } from '../../model/store';
import {
  explorerMinSize,
  isExplorerCollapsedSize,
  isPreviewCollapsedSize,
  mainPanelDefaults,
  previewMinSize,
} from './layout-constants';

export interface CollapsiblePanel {
  collapse(): void;
  expand(): void;
  isCollapsed(): boolean;
  /** A size in the group's units: "20%", "220px". */
  resize(size: string): void;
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

export type ResizedPanel = 'explorer' | 'preview';

/** Bookkeeping of the layout for one page load. */
export interface LayoutSyncMemory {
  /** Set while the sync's own panel changes are being reported back. */
  syncing: boolean;
  appliedNonce: number;
  /** The last open width of each collapsible panel, in percent of the group. */
  openSize: Partial<Record<ResizedPanel, number>>;
}

export function createLayoutSyncMemory(): LayoutSyncMemory {
  return { syncing: false, appliedNonce: 0, openSize: {} };
}

const minSizes: Record<ResizedPanel, string> = { explorer: explorerMinSize, preview: previewMinSize };

/**
 * Collapses or expands a panel unless it already agrees. The group cannot restore a size it never
 * saw open (the preview collapses to another size in help than outside it), so an expand that
 * leaves the panel collapsed resizes it to `reopenSize`: the last open size, or the minimum.
 * Throws when the panel is not registered yet.
 */
export function setPanelShown(panel: CollapsiblePanel | null, shown: boolean, reopenSize: () => string): void {
  if (!panel) throw new Error('panel not registered');
  if (!shown) {
    if (!panel.isCollapsed()) panel.collapse();
    return;
  }
  if (!panel.isCollapsed()) return;
  panel.expand();
  if (panel.isCollapsed()) panel.resize(reopenSize());
}

function showPanel(panels: WorkbenchPanels, which: ResizedPanel, shown: boolean, memory: LayoutSyncMemory): void {
  setPanelShown(panels[which], shown, () => {
    const remembered = memory.openSize[which];
    return remembered === undefined ? minSizes[which] : `${remembered}%`;
  });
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
    runIgnoringErrors(() => showPanel(panels, 'explorer', false, memory));
    runIgnoringErrors(() => showPanel(panels, 'preview', false, memory));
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
    showPanel(panels, 'explorer', flags.sidebarVisible, memory);
    showPanel(panels, 'preview', flags.previewOpen, memory);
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

export interface ReportedSize {
  inPixels: number;
  asPercentage: number;
}

/** A size the group reported for the explorer or preview: a drag shut or open sets the flag. */
export function onPanelResized(
  panel: ResizedPanel,
  size: ReportedSize,
  store: LayoutFlagStore,
  memory: LayoutSyncMemory,
): void {
  const shown = panel === 'explorer' ? !isExplorerCollapsedSize(size.inPixels) : !isPreviewCollapsedSize(size.inPixels);
  if (shown) memory.openSize[panel] = size.asPercentage;
  // Read at this moment, not from the last render: help may have been entered since.
  const state = store.getState();
  if (memory.syncing || state.activeView === 'help') return;
  if (panel === 'explorer') {
    if (shown !== state.sidebarVisible) state.setSidebarVisible(shown);
  } else if (shown !== state.previewOpen) {
    state.setPreviewOpen(shown);
  }
}
