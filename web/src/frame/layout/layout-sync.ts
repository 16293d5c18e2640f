// Keeping the panel group and the store's layout flags in agreement, both ways: the flags drive
// the panels (layout sync), and a user's drag of a panel shut or open sets the flags.
import { runIgnoringErrors } from '../../platform';
import type { ActiveView } from '../../model/store';
import {
  explorerMinSize,
  isExplorerCollapsedSize,
  isPreviewCollapsedSize,
  mainPanelDefaults,
  panelIds,
  previewMinSize,
  previewRailPx,
} from './layout-constants';
import {
  defaultPreferences,
  preferencesAfterDrag,
  preferredLayout,
  type PanelLayout,
  type PanelLimits,
  type PanelPreferences,
} from './preferred-layout';
import { setPanelShown, type CollapsiblePanel, type PanelGroup } from '../../ui';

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

type ResizedPanel = 'explorer' | 'preview';

/** Bookkeeping of the layout for one page load. */
interface LayoutSyncMemory {
  /** Set while the sync's own panel changes are being reported back. */
  syncing: boolean;
  appliedNonce: number;
  /** The last open width of each collapsible panel, in percent of the group. */
  openSize: Partial<Record<ResizedPanel, number>>;
  /** The side panels' wanted widths: the defaults until a reset or the user's own drag. */
  preferences: PanelPreferences;
  /** The layout the group last reported, to tell which panels a drag changed. */
  lastLayout: PanelLayout;
}

export function createLayoutSyncMemory(): LayoutSyncMemory {
  return { syncing: false, appliedNonce: 0, openSize: {}, preferences: defaultPreferences(), lastLayout: {} };
}

const minSizes: Record<ResizedPanel, string> = { explorer: explorerMinSize, preview: previewMinSize };

function showPanel(panels: WorkbenchPanels, which: ResizedPanel, shown: boolean, memory: LayoutSyncMemory): boolean {
  return setPanelShown(panels[which], shown, () => {
    const remembered = memory.openSize[which];
    return remembered === undefined ? minSizes[which] : `${remembered}%`;
  });
}

/**
 * Brings the panels in line with the flags; true when it applied the defaults or opened or closed
 * a panel. The sync flag stays set until the pending microtasks have run, since the group reports
 * the resulting sizes within that time.
 */
export function syncLayout(
  flags: LayoutFlags,
  panels: WorkbenchPanels,
  memory: LayoutSyncMemory,
  afterMicrotasks: (task: () => void) => void = queueMicrotask,
): boolean {
  memory.syncing = true;
  let changed = false;
  if (flags.activeView === 'help') {
    runIgnoringErrors(() => void showPanel(panels, 'explorer', false, memory));
    runIgnoringErrors(() => void showPanel(panels, 'preview', false, memory));
    memory.syncing = false;
    return false;
  }
  // One unit: a failure (say, a panel not registered yet) skips the rest until the next sync.
  runIgnoringErrors(() => {
    if (flags.layoutResetNonce > memory.appliedNonce) {
      if (!panels.group) throw new Error('panel group not registered');
      panels.group.setLayout({ ...mainPanelDefaults });
      memory.appliedNonce = flags.layoutResetNonce;
      memory.preferences = defaultPreferences();
      changed = true;
    }
    changed = showPanel(panels, 'explorer', flags.sidebarVisible, memory) || changed;
    changed = showPanel(panels, 'preview', flags.previewOpen, memory) || changed;
  });
  afterMicrotasks(() => {
    memory.syncing = false;
  });
  return changed;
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

interface ReportedSize {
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

const pixelsOf = (size: string) => Number.parseFloat(size);

/** The panels' limits in the units the preferred layout works with. */
export function workbenchPanelLimits(activeView: ActiveView): PanelLimits {
  return {
    minPixels: { explorer: pixelsOf(explorerMinSize), preview: pixelsOf(previewMinSize) },
    collapsedPixels: { explorer: 0, preview: activeView === 'help' ? 0 : previewRailPx },
    maxShare: { explorer: 90, preview: 45 },
    workspaceMinShare: 10,
  };
}

/**
 * Lays the panels out as the preferences ask at the group's present width: after the window
 * changed size, and after the flags opened or closed a panel. Help keeps its collapsed panels.
 * Like the sync, it sets the sync flag until the pending microtasks have run.
 */
export function fitLayout(
  flags: LayoutFlags,
  group: PanelGroup | null,
  groupWidth: number,
  memory: LayoutSyncMemory,
  afterMicrotasks: (task: () => void) => void = queueMicrotask,
): void {
  if (flags.activeView === 'help' || !group || groupWidth <= 0) return;
  memory.syncing = true;
  runIgnoringErrors(() => {
    group.setLayout(
      preferredLayout(
        memory.preferences,
        { explorer: flags.sidebarVisible, preview: flags.previewOpen },
        groupWidth,
        workbenchPanelLimits(flags.activeView),
      ),
    );
  });
  afterMicrotasks(() => {
    memory.syncing = false;
  });
}

/**
 * A layout the group settled on. Only a drag or key press on a separator changes what the panels
 * should be; a layout the minimum widths forced on a narrow window is shown but never kept.
 */
export function onLayoutSettled(
  layout: PanelLayout,
  byUser: boolean,
  groupWidth: number,
  memory: LayoutSyncMemory,
): void {
  if (byUser && groupWidth > 0) {
    const open = {
      explorer: !isExplorerCollapsedSize(((layout[panelIds.explorer] ?? 0) / 100) * groupWidth),
      preview: !isPreviewCollapsedSize(((layout[panelIds.preview] ?? 0) / 100) * groupWidth),
    };
    memory.preferences = preferencesAfterDrag(memory.preferences, memory.lastLayout, layout, open, groupWidth);
  }
  memory.lastLayout = layout;
}
