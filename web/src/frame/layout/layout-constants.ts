// Sizes of the three workbench panels. Percentages are of the panel group's width.

export const panelIds = { explorer: 'explorer', workspace: 'workspace', preview: 'preview' } as const;

/** Widths in percent applied by Reset Layout. */
export const mainPanelDefaults: Readonly<Record<string, number>> = Object.freeze({
  [panelIds.explorer]: 22,
  [panelIds.workspace]: 58,
  [panelIds.preview]: 20,
});

export const explorerMinSize = '200px';
export const previewMinSize = '220px';
/** Width of the collapsed preview: the results panel draws its rail there. */
export const previewRailPx = 32;

const explorerCollapsedPx = 4;
const previewCollapsedPx = 36;

export function isExplorerCollapsedSize(pixels: number): boolean {
  return pixels <= explorerCollapsedPx;
}

export function isPreviewCollapsedSize(pixels: number): boolean {
  return pixels <= previewCollapsedPx;
}
