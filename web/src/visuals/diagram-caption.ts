// The drawing's caption (worst case and RSS) is its last element and the only one that prints
// the tolerances. A tolerance keystroke redraws the caption alone and puts it in place of the
// one drawn before, instead of having the core draw every row again.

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
