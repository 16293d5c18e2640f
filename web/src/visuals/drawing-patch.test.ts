import { describe, expect, it } from 'vitest';
import { core, type ChainRow, type LocaleId, type Specification } from '../core';
import { showDrawing } from './drawing-patch';

const specification: Specification = { ...core.createChain('1', false, 'en-US').specification, lowerLimit: 5, upperLimit: 7 };
const linear = (no: number, nominalDim: number, direction: 1 | -1 = 1, partCode = '') =>
  core.normalizeChainRow({ no, nominalDim, direction, partCode });
const pair = (no: number, partCode = '') =>
  core.normalizeChainRow({ no, partCode, itemType: 'shaft-hole', holeNominal: 10, shaftNominal: 9.5, shaftHoleAlign: 'left' });

interface Chain {
  rows: ChainRow[];
  specification?: Specification;
  locale?: LocaleId;
}

function drawingOf({ rows, specification: spec = specification, locale = 'en-US' }: Chain) {
  const analysis = core.analyzeChain({ header: core.defaultChainHeader(), specification: spec, chainRows: rows });
  return { drawing: core.drawChainDiagram(rows, spec, analysis, locale)!, markup: core.renderChainDiagramMarkup(rows, spec, analysis, locale)! };
}

/** The drawing and its caption shown apart, put back together as the core's markup has them. */
function shownWhole(chain: Chain, container = document.createElement('div')) {
  const { drawing } = drawingOf(chain);
  showDrawing(container, drawing.svg);
  const caption = document.createElement('div');
  showDrawing(caption, drawing.caption);
  const whole = container.firstElementChild!.cloneNode(true) as Element;
  whole.append(caption.firstElementChild!);
  return { container, whole };
}

function parsed(markup: string): Element {
  const box = document.createElement('div');
  box.innerHTML = markup;
  return box.firstElementChild!;
}

const base: Chain = { rows: [linear(1, 10), linear(2, 4, -1), pair(3, 'H')] };

describe('a drawing shown from the core tree', () => {
  // Texts that could break a tree of pieces: markup characters, a NUL, characters outside ASCII
  // and outside the basic plane.
  const chains: [string, Chain][] = [
    ['plain rows and a pair', base],
    ['markup characters in a part code', { rows: [linear(1, 3, 1, `P<&>"'9`), pair(2, '<g onload="x">')] }],
    ['a NUL and characters beyond ASCII', { rows: [linear(1, 3, 1, 'A\u0000B'), linear(2, 2, -1, 'é😀尺寸'), pair(3, '\u0000')] }],
    ['the Chinese texts', { ...base, locale: 'zh-CN' }],
    // Pieces longer than a call takes arguments, in ASCII and escaped.
    ['part codes of 300,000 characters', { rows: [linear(1, 3, 1, 'x'.repeat(300_000)), linear(2, 2, -1, 'é尺'.repeat(150_000))] }],
  ];

  it.each(chains)('is the core markup for %s', (_, chain) => {
    const { whole } = shownWhole(chain);
    const expected = parsed(drawingOf(chain).markup);
    expect(whole.outerHTML).toBe(expected.outerHTML);
    expect(whole.namespaceURI).toBe('http://www.w3.org/2000/svg');
    expect([...whole.querySelectorAll('*')].every((e) => e.namespaceURI === whole.namespaceURI)).toBe(true);
  });

  // Each edit from the base chain, and back.
  const edits: [string, Chain][] = [
    ['a nominal changed', { rows: [linear(1, 12.5), ...base.rows.slice(1)] }],
    ['a row added in the middle', { rows: [base.rows[0]!, linear(9, 2, 1, 'New'), ...base.rows.slice(1)] }],
    ['a row removed', { rows: base.rows.slice(1) }],
    ['a pair in place of a linear row', { rows: [pair(1), ...base.rows.slice(1)] }],
    ['one limit open', { ...base, specification: { ...specification, upperLimit: 'NA' } }],
    ['no limits', { ...base, specification: { ...specification, lowerLimit: 'NA', upperLimit: 'NA' } }],
    ['another language', { ...base, locale: 'zh-CN' }],
  ];

  it.each(edits)('after %s, equals the new drawing shown afresh, and back', (_, edited) => {
    const container = document.createElement('div');
    for (const chain of [base, edited, base]) {
      const { drawing } = drawingOf(chain);
      showDrawing(container, drawing.svg);
      const fresh = document.createElement('div');
      showDrawing(fresh, drawing.svg);
      expect(container.innerHTML).toBe(fresh.innerHTML);
    }
  });

  it('keeps the elements in place and changes only the values that differ', () => {
    const container = document.createElement('div');
    // No line of this chain's drawing crosses a text, before the edit or after it (a line broken
    // around a text is drawn in pieces).
    const [first, , third] = base.rows;
    showDrawing(container, drawingOf({ rows: [first!, linear(2, 5, -1), third!] }).drawing.svg);
    const elements = [...container.querySelectorAll('*')];
    const observer = new MutationObserver(() => {});
    observer.observe(container, { subtree: true, attributes: true, childList: true, characterData: true });
    // The second row's block shortens: no element comes or goes.
    showDrawing(container, drawingOf({ rows: [first!, linear(2, 3, -1), third!] }).drawing.svg);
    const records = observer.takeRecords();
    observer.disconnect();
    expect([...container.querySelectorAll('*')]).toEqual(elements);
    expect(records.filter((r) => r.type === 'childList')).toEqual([]);
    const changedTexts = records.filter((r) => r.type === 'characterData').map((r) => r.target.textContent);
    expect(changedTexts).toEqual(expect.arrayContaining(['L2=−3']));
    const attributes = elements.reduce((count, e) => count + e.attributes.length, 0);
    expect(records.filter((r) => r.type === 'attributes').length).toBeLessThan(attributes / 2);
  });

  it('shows the root with the values given in place of its own, and a new size changes the root alone', () => {
    const container = document.createElement('div');
    const { drawing } = drawingOf(base);
    showDrawing(container, drawing.svg, { attributes: { width: '1040', height: '288' } });
    const svg = container.firstElementChild!;
    expect([svg.getAttribute('width'), svg.getAttribute('height'), svg.getAttribute('viewBox')]).toEqual(['1040', '288', '0 0 520 172']);
    const inner = svg.innerHTML;
    showDrawing(container, drawing.svg, { attributes: { width: '780', height: '216' } });
    expect(container.firstElementChild).toBe(svg);
    expect([svg.getAttribute('width'), svg.getAttribute('height')]).toEqual(['780', '216']);
    expect(svg.innerHTML).toBe(inner);

    // A caption's text given in place of the tree's.
    const caption = document.createElement('div');
    showDrawing(caption, drawing.caption, { text: 'Worst-case ±1.000 · RSS ±0.500' });
    showDrawing(caption, drawing.caption, { text: 'Worst-case ±2.000 · RSS ±0.500' });
    expect(caption.textContent).toBe('Worst-case ±2.000 · RSS ±0.500');
    expect(caption.firstElementChild!.childNodes).toHaveLength(1);
  });

  it('draws afresh from a tree whose memory later trees took, and refuses to show such a tree anew', () => {
    const container = document.createElement('div');
    const shown = drawingOf(base).drawing;
    showDrawing(container, shown.svg, { attributes: { width: '520', height: '172' } });
    // Enough drawings since for the module to have written over the shown tree's memory.
    let latest = shown;
    for (let i = 0; i < 8; i += 1) latest = drawingOf({ rows: [linear(1, 2 + i, 1, `R${i}`), ...base.rows.slice(1)] }).drawing;
    expect(shown.svg.isCurrent()).toBe(false);
    // Resized, the stale tree's drawing keeps what it shows.
    showDrawing(container, shown.svg, { attributes: { width: '1040', height: '344' } });
    expect(container.firstElementChild!.getAttribute('width')).toBe('1040');
    showDrawing(container, latest.svg);
    const fresh = document.createElement('div');
    showDrawing(fresh, latest.svg);
    expect(container.innerHTML).toBe(fresh.innerHTML);
    expect(() => showDrawing(document.createElement('div'), shown.svg)).toThrow();
  });

  it('draws afresh when the container no longer holds what it drew', () => {
    const container = document.createElement('div');
    const { drawing } = drawingOf(base);
    showDrawing(container, drawing.svg);
    container.firstElementChild!.remove();
    showDrawing(container, drawingOf({ rows: base.rows.slice(1) }).drawing.svg);
    const fresh = document.createElement('div');
    showDrawing(fresh, drawingOf({ rows: base.rows.slice(1) }).drawing.svg);
    expect(container.innerHTML).toBe(fresh.innerHTML);
  });
});
