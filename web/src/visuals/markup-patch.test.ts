import { describe, expect, it } from 'vitest';
import { patchMarkup, scanMarkup } from './markup-patch';

const svg = (body: string, height = 10) => `<svg xmlns="http://www.w3.org/2000/svg" height="${height}"><g>${body}</g></svg>`;
const base = svg('<line x1="0"></line><text x="1">Gap 1.5</text><g><rect y="2"></rect></g><text x="3">±0.1</text>');

// Each pair: what was shown, and what is shown next.
const edits: [string, string, string][] = [
  ['a text', base, base.replace('±0.1', '±0.25')],
  ['an attribute', base, base.replace('y="2"', 'y="20"')],
  ['an attribute removed', base, base.replace(' x1="0"', '')],
  ['the root resized alone', base, base.replace('height="10"', 'height="20" width="5"')],
  ['an element added in the middle', base, base.replace('<g><rect', '<circle r="1"></circle><g><rect')],
  ['an element removed', base, base.replace('<line x1="0"></line>', '')],
  ['a tag changed', base, base.replace('<rect y="2"></rect>', '<circle y="2"></circle>')],
  ['the root changed', base, svg('<text x="1">Gap 1.5</text>', 20)],
  ['a text with entities', base, base.replace('Gap 1.5', 'P&lt;&amp;&gt;&quot;9')],
  ['texts at both ends', base, base.replace('Gap 1.5', 'Gap 2').replace('±0.1', '±0.3')],
  ['a self-closing element', base, base.replace('<line x1="0"></line>', '<line x1="0"/>')],
  ['a comment', base, base.replace('<line', '<!-- c --><line')],
  ['everything', base, '<p>empty</p>'],
  ['nothing', base, ''],
];

function shownAfter(before: string, after: string) {
  const container = document.createElement('div');
  patchMarkup(container, before);
  const first = container.querySelector('text');
  patchMarkup(container, after);
  const expected = document.createElement('div');
  expected.innerHTML = after;
  return { container, expected, first };
}

describe('patching a drawing in place', () => {
  it.each(edits)('shows exactly the new markup after %s', (_, before, after) => {
    const { container, expected } = shownAfter(before, after);
    expect(container.innerHTML).toBe(expected.innerHTML);
    expect(container.querySelector('svg')?.namespaceURI).toBe(expected.querySelector('svg')?.namespaceURI);
    // Patching back returns to the first markup.
    patchMarkup(container, before);
    expected.innerHTML = before;
    expect(container.innerHTML).toBe(expected.innerHTML);
  });

  it('keeps the nodes that stay the same, and re-parses only a changed text', () => {
    const { container, first } = shownAfter(base, base.replace('±0.1', '±0.25'));
    expect(container.querySelector('text')).toBe(first);
    expect(container.querySelectorAll('text')[1]!.namespaceURI).toBe('http://www.w3.org/2000/svg');
  });

  it('sets a start tag that alone changed in place, keeping the element and what it holds', () => {
    const { container, first } = shownAfter(base, base.replace('height="10"', 'width="5"'));
    expect(container.querySelector('text')).toBe(first);
    expect(container.querySelector('svg')!.getAttributeNames()).toEqual(['xmlns', 'width']);
  });

  it('replaces everything when the shown content is not what it drew', () => {
    const container = document.createElement('div');
    patchMarkup(container, base);
    container.querySelector('g')!.append(document.createElementNS('http://www.w3.org/2000/svg', 'circle'));
    const after = base.replace('±0.1', '±0.2');
    patchMarkup(container, after);
    const expected = document.createElement('div');
    expected.innerHTML = after;
    expect(container.innerHTML).toBe(expected.innerHTML);
  });

  it('cannot vouch for unbalanced tags or comments', () => {
    expect(scanMarkup('<g><text>a</g>')).toBeUndefined();
    expect(scanMarkup('</g>')).toBeUndefined();
    expect(scanMarkup('<g><!-- c --></g>')).toBeUndefined();
    expect(scanMarkup('<g a="1"><t>x</t></g>')).toHaveLength(1);
  });
});
