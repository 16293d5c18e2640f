// What the chain diagram panel shows, put back together: the drawing and, laid over it, the
// caption's drawing. Tests compare the result with the core's markup of the whole drawing.
import { core, type AnalysisResult, type ChainRow, type LocaleId, type Specification } from '../core';

/** The shown drawing's markup with the caption put back as its last element. */
export function shownDiagramMarkup(host: ParentNode): string {
  const [drawing, overlay, ...more] = host.querySelectorAll('[data-chain-diagram] svg');
  if (!drawing || more.length > 0) throw new Error(`expected the drawing and its caption, found ${more.length + (drawing ? 1 : 0) + (overlay ? 1 : 0)} drawings`);
  if (!overlay) return drawing.outerHTML;
  // Laid over the drawing, the caption must use its coordinates and size.
  for (const name of ['viewBox', 'width', 'height']) {
    if (overlay.getAttribute(name) !== drawing.getAttribute(name)) throw new Error(`the caption's ${name} differs from the drawing's`);
  }
  if (overlay.getAttribute('aria-hidden') !== 'true') throw new Error('the caption is not hidden from assistive technology');
  const whole = drawing.outerHTML;
  const end = whole.lastIndexOf('</svg>');
  return whole.slice(0, end) + overlay.innerHTML + whole.slice(end);
}

/** The shown drawing, put back together, as an element. */
export function shownDiagram(host: ParentNode): Element {
  const box = document.createElement('div');
  box.innerHTML = shownDiagramMarkup(host);
  return box.firstElementChild!;
}

/** The core's static markup of the drawing, shown at `width` × `height`. */
export function coreDiagramMarkup(
  chainRows: readonly ChainRow[],
  specification: Specification,
  analysis: AnalysisResult,
  locale: LocaleId,
  [width, height]: readonly [number, number],
): string {
  const box = document.createElement('div');
  box.innerHTML = core.renderChainDiagramMarkup(chainRows, specification, analysis, locale) ?? '';
  box.firstElementChild?.setAttribute('width', String(width));
  box.firstElementChild?.setAttribute('height', String(height));
  return box.innerHTML;
}
