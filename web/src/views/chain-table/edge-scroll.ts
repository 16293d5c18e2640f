// How the table's pane scrolls while a row is dragged: only with the pointer held in a narrow band
// at its edge, slowly enough to follow. The library's own default, a fifth of the pane at full
// speed, covers whole rows of a short pane, so the pane ran on under a pointer aimed at a row.
import { AutoScrollActivator, type AutoScrollOptions } from '@dnd-kit/core';

/** Depth of the band along each edge, in pixels. */
const edgeBandPx = 20;
// Pixels per step at the edge itself (less further in, more past the edge), one step a frame:
// about 250 px a second, a few rows.
const stepAtEdgePx = 4;
const stepIntervalMs = 16;

/** The library's options for a pane of this size; its bands are shares of the pane. */
export function edgeScrollOptions(pane: { width: number; height: number }): AutoScrollOptions {
  const share = (length: number) => (length > 0 ? Math.min(0.5, edgeBandPx / length) : 0.5);
  return {
    // The pointer, not the dragged row: a tall row near the edge is no reason to scroll.
    activator: AutoScrollActivator.Pointer,
    threshold: { x: share(pane.width), y: share(pane.height) },
    acceleration: stepAtEdgePx,
    interval: stepIntervalMs,
  };
}
