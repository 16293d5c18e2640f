import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it } from 'vitest';
import { core, type ChainRow } from '../core';
import { shownDiagram } from '../test/shown-diagram';
import { TooltipProvider } from '../ui';
import { ChainDiagramPanel } from './chain-diagram-panel';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
globalThis.ResizeObserver ??= class {
  observe() {}
  disconnect() {}
} as unknown as typeof ResizeObserver;

const hostile = [
  '<script>window.__pwned = 1</script>',
  '<img src=x onerror="window.__pwned = 1">',
  '"quoted" & \'single\'',
  '&amp; &lt;b&gt;',
  '尺寸链 Ø <g>',
  '𝛔😀é—x', // characters outside the basic plane and runs of them beside ASCII
];

// Every text the user types that the drawing shows: part codes of linear rows and of pairs, and
// descriptions beside them (kept out of the drawing).
function hostileRows(): ChainRow[] {
  return hostile.flatMap((text, i) => [
    core.normalizeChainRow({ no: i + 1, partCode: text, description: text, nominalDim: 10 + i, direction: i % 2 ? -1 : 1 }),
    core.normalizeChainRow({
      no: i + 10, itemType: 'shaft-hole', partCode: text, shaftPartCode: text, description: text,
      shaftDescription: text, holeNominal: 10, shaftNominal: 9.5, shaftHoleAlign: 'left', shaftHoleOrder: 'hole-first',
    }),
  ]);
}

function tagsOf(root: Element): string[] {
  return [root, ...root.querySelectorAll('*')].map((element) => element.tagName.toLowerCase());
}

describe('user text in the diagram', () => {
  it('is shown as text, never as markup', () => {
    const chainRows = hostileRows();
    const specification = core.createChain('1', false, 'en-US').specification;
    const analysis = core.analyzeChain({ header: core.defaultChainHeader(), specification, chainRows });
    const host = document.createElement('div');
    const root = createRoot(host);
    act(() =>
      root.render(
        <TooltipProvider>
          <ChainDiagramPanel chainRows={chainRows} specification={specification} analysis={analysis} locale="en-US" />
        </TooltipProvider>,
      ),
    );

    const shown = shownDiagram(host);
    const drawn = new DOMParser().parseFromString(core.renderChainDiagramMarkup(chainRows, specification, analysis)!, 'image/svg+xml').documentElement;
    expect(tagsOf(shown)).toEqual(tagsOf(drawn));
    expect(new Set(tagsOf(shown))).toEqual(new Set(['svg', 'defs', 'pattern', 'line', 'g', 'rect', 'text', 'polygon', 'tspan', 'circle']));
    expect(host.querySelector('script, img, foreignObject, [onerror]')).toBeNull();
    expect((window as { __pwned?: number }).__pwned).toBeUndefined();

    const texts = [...shown.querySelectorAll('text')].map((text) => text.textContent);
    hostile.forEach((text, i) => {
      expect(texts).toContain(`${text}=${i % 2 ? '−' : ''}${10 + i}`);
      expect(texts).toContain(`${text}= Ø10/Ø9.500`);
    });
    act(() => root.unmount());
  });
});
