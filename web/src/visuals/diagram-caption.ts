// The drawing's caption (worst case and RSS) is its last element and the only one that prints
// the tolerances. On screen it stands in a small drawing of its own laid over the big one, so
// that a tolerance keystroke redraws, lays out and paints the caption alone.

/** Where the last element of `svg` starts, when it is a text element holding text only. */
export function captionStart(svg: string): number | undefined {
  const end = svg.lastIndexOf('</svg>');
  const start = svg.lastIndexOf('<text', end);
  // Its end tag is the next tag, and the svg's end tag follows it.
  const close = svg.indexOf('<', start + 1);
  const holdsTextOnly = svg.startsWith('</text>', close) && close + '</text>'.length === end;
  return end >= 0 && start >= 0 && holdsTextOnly ? start : undefined;
}

/** `svg` with its last element, which starts at `start`, replaced by `caption`. */
export function withCaption(svg: string, start: number, caption: string): string {
  return svg.slice(0, start) + caption + svg.slice(svg.lastIndexOf('</svg>'));
}

/** `svg` without its last element, which starts at `start`. */
export function withoutCaption(svg: string, start: number): string {
  return withCaption(svg, start, '');
}

/**
 * A drawing holding `caption` alone, in the coordinates and at the size of `svg`: laid over it,
 * the two look like `svg` with the caption as its last element. Hidden from assistive
 * technology, which reads the drawing by its name.
 */
export function captionOverlay(svg: string, caption: string): string {
  const rootTag = svg.slice(0, svg.indexOf('>'));
  const geometry = rootTag.match(/ (?:xmlns|viewBox|width|height)="[^"]*"/g) ?? [];
  return `<svg${geometry.join('')} aria-hidden="true">${caption}</svg>`;
}
