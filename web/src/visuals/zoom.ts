// The diagram panel's zoom and fit: steps, limits, and when a new pane measurement counts.

export const minZoom = 0.5;
export const maxZoom = 3;
const zoomStep = 0.15;
const resizeHysteresisPx = 2;

function clampZoom(zoom: number): number {
  return Math.min(maxZoom, Math.max(minZoom, zoom));
}

// Rounded to 2 decimals before clamping, so that in-then-out returns to exactly 1.
const roundTo2 = (value: number) => Math.round(value * 100) / 100;

export function zoomedIn(zoom: number): number {
  return clampZoom(roundTo2(zoom + zoomStep));
}

export function zoomedOut(zoom: number): number {
  return clampZoom(roundTo2(zoom - zoomStep));
}

/** "100%", "115%", …: the zoom as a whole percentage. */
export function zoomPercentText(zoom: number): string {
  return `${Math.round(zoom * 100)}%`;
}

export interface PaneSize {
  width: number;
  height: number;
}

/** Whether a new measurement replaces the stored one: 2 px or more off in either direction. */
export function isNewMeasurement(stored: PaneSize, measured: PaneSize): boolean {
  return (
    Math.abs(measured.width - stored.width) >= resizeHysteresisPx ||
    Math.abs(measured.height - stored.height) >= resizeHysteresisPx
  );
}

/**
 * The room the drawing has at 100 %: the pane less what the scroll box takes inside it (its
 * border, the gutter kept for its scroll bar and the padding around the drawing). Fitted to the
 * pane itself, the drawing would overflow the box by that much and always scroll.
 */
export function drawingRoom(pane: PaneSize, chrome: PaneSize): PaneSize {
  return { width: Math.max(0, pane.width - chrome.width), height: Math.max(0, pane.height - chrome.height) };
}

/**
 * The smallest scale at which the drawing's texts stay readable. A long chain fitted whole into
 * the pane would be drawn at a few hundredths of it, under a pixel a row.
 */
export const readableFit = 0.75;

/**
 * The scale that fits the drawing into the pane; 1 while the pane has no size. A drawing that
 * would be fitted below the readable scale is shown at it instead (or at the pane's width, when
 * that is narrower), and its scroll box scrolls down it.
 */
export function fitFactor(pane: PaneSize, drawing: PaneSize | undefined): number {
  if (!drawing || pane.width <= 0 || pane.height <= 0) return 1;
  return Math.min(pane.width / drawing.width, Math.max(pane.height / drawing.height, readableFit));
}
