// What the layout code needs of a resizable panel and its group, and the one way a panel is
// opened or closed: shared by the workbench's side panels and the workspace's diagram split.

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

/**
 * Collapses or expands a panel unless it already agrees; true when it acted. The group cannot
 * restore a size it never saw open (the preview collapses to another size in help than outside
 * it), so an expand that leaves the panel collapsed resizes it to `reopenSize`: the last open
 * size, or the minimum. Throws when the panel is not registered yet.
 */
export function setPanelShown(panel: CollapsiblePanel | null, shown: boolean, reopenSize: () => string): boolean {
  if (!panel) throw new Error('panel not registered');
  if (shown === !panel.isCollapsed()) return false;
  if (!shown) {
    panel.collapse();
    return true;
  }
  panel.expand();
  if (panel.isCollapsed()) panel.resize(reopenSize());
  return true;
}
