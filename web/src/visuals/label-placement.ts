// Where the chart's labels stand under its plot: each centred on its mark as far as the plot's
// width allows, on the first line from its own down where it overlaps no label already placed.

export interface LabelAnchor {
  /** The mark's x, in pixels from the plot's left edge. */
  center: number;
  /** The label's rendered width in pixels. */
  width: number;
  /** The first line the label may take: the limits and the mean stand above the capability labels. */
  minLine: number;
}

export interface PlacedLabel {
  left: number;
  line: number;
}

/** Places the labels in the order given; `gap` pixels stay free between two on a line. */
export function placeLabels(anchors: readonly LabelAnchor[], plotWidth: number, gap = 4): PlacedLabel[] {
  const lines: { left: number; right: number }[][] = [];
  return anchors.map(({ center, width, minLine }) => {
    const left = Math.max(0, Math.min(center - width / 2, plotWidth - width));
    const right = left + width;
    let line = minLine;
    const overlaps = (taken: { left: number; right: number }) => left < taken.right + gap && taken.left < right + gap;
    while (lines[line]?.some(overlaps)) line += 1;
    (lines[line] ??= []).push({ left, right });
    return { left, line };
  });
}

/** How many lines the placed labels take. */
export function lineCount(placed: readonly PlacedLabel[]): number {
  return placed.reduce((count, { line }) => Math.max(count, line + 1), 0);
}
