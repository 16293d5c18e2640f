// The workspace's split and the store's `bottomPanelOpen` follow each other: the flag opens and
// closes the diagram pane, and dragging the pane shut or open sets the flag.
import { runIgnoringErrors } from '../../platform';
import { setPanelShown, type CollapsiblePanel, type PanelGroup } from '../../ui';

export const workspacePanelIds = { chainInput: 'chain-input', diagram: 'diagram' } as const;

/** Sizes in percent of the split's height, applied at mount and by Reset Layout. */
export const workspaceSplitDefaults: Readonly<Record<string, number>> = Object.freeze({
  [workspacePanelIds.chainInput]: 45,
  [workspacePanelIds.diagram]: 55,
});

export const diagramMinSize = '180px';
export const chainInputMinSize = '120px';

function isDiagramCollapsedSize(pixels: number): boolean {
  return pixels <= 4;
}

interface SplitPanes {
  group: PanelGroup | null;
  diagram: CollapsiblePanel | null;
  /** The default sizes for the split as it is laid out now; `workspaceSplitDefaults` without one. */
  defaults?: Record<string, number>;
}

interface SplitFlags {
  bottomPanelOpen: boolean;
  layoutResetNonce: number;
}

/** Bookkeeping of one mounted workspace. */
export interface SplitMemory {
  /** Set while the workspace's own changes of the split are being reported back. */
  syncing: boolean;
  appliedNonce: number;
  /** The diagram pane's last open height, in percent of the split. */
  openSize: number | undefined;
  /** The user has dragged the separator since the defaults were last applied: the split stays. */
  dragged: boolean;
}

export function createSplitMemory(): SplitMemory {
  return { syncing: false, appliedNonce: 0, openSize: undefined, dragged: false };
}

/** Brings the split in line with the flags; the sync flag is cleared after the microtasks. */
export function syncSplit(
  flags: SplitFlags,
  panes: SplitPanes,
  memory: SplitMemory,
  afterMicrotasks: (task: () => void) => void = queueMicrotask,
): void {
  memory.syncing = true;
  // One unit: a failure (a pane not registered yet) skips the rest until the next change.
  runIgnoringErrors(() => {
    if (flags.layoutResetNonce > memory.appliedNonce && panes.group) {
      panes.group.setLayout({ ...(panes.defaults ?? workspaceSplitDefaults) });
      memory.appliedNonce = flags.layoutResetNonce;
      memory.dragged = false;
    }
    if (panes.diagram) {
      setPanelShown(panes.diagram, flags.bottomPanelOpen, () =>
        memory.openSize === undefined ? diagramMinSize : `${memory.openSize}%`,
      );
    }
  });
  afterMicrotasks(() => {
    memory.syncing = false;
  });
}

interface BottomPanelStore {
  getState(): { bottomPanelOpen: boolean; setBottomPanelOpen(open: boolean): void };
}

/** A size the group reported for the diagram pane: a drag shut or open sets the flag. */
export function onDiagramResized(
  size: { inPixels: number; asPercentage: number },
  store: BottomPanelStore,
  memory: SplitMemory,
): void {
  const collapsed = isDiagramCollapsedSize(size.inPixels);
  if (!collapsed) memory.openSize = size.asPercentage;
  if (memory.syncing) return;
  // Read now, not from the last render: the toolbar may have changed it since.
  const state = store.getState();
  if (collapsed && state.bottomPanelOpen) state.setBottomPanelOpen(false);
  else if (!collapsed && !state.bottomPanelOpen) state.setBottomPanelOpen(true);
}

/**
 * Lays the split out at its fitted defaults, unless the user has dragged it since they were last
 * applied; the sizes this reports back are the split's own, like those of a sync.
 */
export function fitSplit(
  layout: Record<string, number>,
  group: PanelGroup | null,
  memory: SplitMemory,
  afterMicrotasks: (task: () => void) => void = queueMicrotask,
): void {
  if (memory.dragged || !group) return;
  memory.syncing = true;
  runIgnoringErrors(() => void group.setLayout(layout));
  afterMicrotasks(() => {
    memory.syncing = false;
  });
}

/** The group settled on a layout; one the user made by dragging or with the keys is kept from now on. */
export function onSplitSettled(isUserInteraction: boolean, memory: SplitMemory): void {
  if (isUserInteraction) memory.dragged = true;
}
