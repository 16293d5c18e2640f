import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { core, type ChainRow, type Specification } from '../core';
import { coreDiagramMarkup, shownDiagramMarkup } from '../test/shown-diagram';
import { TooltipProvider } from '../ui';
import { ChainDiagramPanel } from './chain-diagram-panel';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

// The pane's size as the test sets it, and a resize observer the test notifies by hand.
const pane = { width: 0, height: 0 };
const observers = new Set<() => void>();
class FakeResizeObserver {
  constructor(private readonly notify: () => void) {}
  observe() {
    observers.add(this.notify);
  }
  unobserve() {}
  disconnect() {
    observers.delete(this.notify);
  }
}

function resizePane(width: number, height: number) {
  pane.width = width;
  pane.height = height;
  act(() => observers.forEach((notify) => notify()));
}

const specification: Specification = { ...core.createChain('1', false, 'en-US').specification, lowerLimit: 5, upperLimit: 7 };
function linear(no: number, nominalDim: number, direction: 1 | -1, partCode = ''): ChainRow {
  return { ...core.normalizeChainRow({ no, nominalDim, direction, partCode }) };
}
const rows = [linear(1, 10, 1), linear(2, 4, -1)]; // a drawing of 520 × 144

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  globalThis.ResizeObserver = FakeResizeObserver as unknown as typeof ResizeObserver;
  Object.defineProperty(HTMLElement.prototype, 'clientWidth', { configurable: true, get: () => pane.width });
  Object.defineProperty(HTMLElement.prototype, 'clientHeight', { configurable: true, get: () => pane.height });
  pane.width = 1040;
  pane.height = 400;
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

function show(chainRows: readonly ChainRow[], locale: 'en-US' | 'zh-CN' = 'en-US') {
  const analysis = core.analyzeChain({ header: core.defaultChainHeader(), specification, chainRows: [...chainRows] });
  act(() =>
    root.render(
      <TooltipProvider>
        <ChainDiagramPanel chainRows={chainRows} specification={specification} analysis={analysis} locale={locale} />
      </TooltipProvider>,
    ),
  );
}

const button = (name: string) => host.querySelector<HTMLButtonElement>(`button[aria-label="${name}"]`)!;
const percent = () => host.querySelector('.quorvel-zoom-percent')!.textContent;
const shownSize = () => {
  const svg = host.querySelector('[data-chain-diagram] svg')!;
  return [Number(svg.getAttribute('width')), Number(svg.getAttribute('height'))];
};
const click = (name: string) => act(() => button(name).click());

describe('the chain diagram panel', () => {
  it('shows the empty state without rows that have content', () => {
    show([linear(1, 0, 1)].map((row) => ({ ...row, nominalDim: null })));
    expect(host.querySelector('h3')!.textContent).toBe('Dimension Chain Diagram');
    expect(host.textContent).toContain('Add chain data to generate the diagram');
    expect(host.querySelector('svg[role="img"]')).toBeNull();
    expect(observers.size).toBe(0);
  });

  it('fits the drawing to the pane and scales it by the zoom', () => {
    show(rows);
    expect(shownSize()).toEqual([1040, 288]);
    for (let i = 0; i < 4; i += 1) click('Zoom out');
    for (let i = 0; i < 10; i += 1) click('Zoom in');
    expect(percent()).toBe('200%');
    expect(shownSize()).toEqual([2080, 576]);
  });

  it('draws a start once, already fitted to the pane', () => {
    // A long chain's drawing is slow to write and to show: never twice, unfitted and fitted.
    const render = vi.spyOn(core, 'drawChainDiagram');
    show(rows);
    expect(shownSize()).toEqual([1040, 288]);
    expect(render).toHaveBeenCalledTimes(1);
    render.mockRestore();
  });

  it('disables each control at its limit', () => {
    show(rows);
    expect(button('Reset zoom').disabled).toBe(true);
    click('Zoom in');
    click('Zoom out');
    expect(percent()).toBe('100%');
    expect(button('Reset zoom').disabled).toBe(true);
    for (let i = 0; i < 4; i += 1) click('Zoom out');
    expect(percent()).toBe('50%');
    expect(button('Zoom out').disabled).toBe(true);
    for (let i = 0; i < 17; i += 1) click('Zoom in');
    expect(percent()).toBe('300%');
    expect(button('Zoom in').disabled).toBe(true);
    // Each button's name is its tooltip too.
    act(() => button('Zoom out').focus());
    expect(document.querySelector('[role="tooltip"]')!.textContent).toBe('Zoom out');
  });

  it('zooms on Control and the wheel, one step per event, and scrolls otherwise', () => {
    show(rows);
    const scroller = host.querySelector('[data-chain-diagram="true"]')!;
    const wheel = (init: WheelEventInit) => {
      const event = new WheelEvent('wheel', { cancelable: true, bubbles: true, ...init });
      act(() => scroller.dispatchEvent(event));
      return event.defaultPrevented;
    };
    expect(wheel({ ctrlKey: true, deltaY: 0 })).toBe(true);
    expect(percent()).toBe('115%');
    expect(wheel({ ctrlKey: true, deltaY: 500 })).toBe(true);
    expect(percent()).toBe('100%');
    expect(wheel({ metaKey: true, deltaY: -100 })).toBe(false);
    expect(wheel({ deltaY: -100 })).toBe(false);
    expect(percent()).toBe('100%');
  });

  it('measures again only when the pane changes by 2 px or more', () => {
    show(rows);
    resizePane(1041, 400);
    expect(shownSize()).toEqual([1040, 288]);
    resizePane(1042, 401);
    expect(shownSize()).toEqual([1042, 144 * (1042 / 520)]);
    resizePane(0, 0);
    expect(shownSize()).toEqual([520, 144]);
  });

  it('shows exactly the core markup after each edit, patching the drawing in place', () => {
    const expectCoreMarkup = (chainRows: readonly ChainRow[]) => {
      const analysis = core.analyzeChain({ header: core.defaultChainHeader(), specification, chainRows: [...chainRows] });
      expect(shownDiagramMarkup(host)).toBe(coreDiagramMarkup(chainRows, specification, analysis, 'en-US', shownSize() as [number, number]));
    };
    // More rows, a changed value and a part code with markup characters, then fewer rows.
    const edits = [
      rows,
      [...rows, linear(3, 2, 1, 'P<&>"9')],
      [linear(1, 12.5, 1, 'A'), rows[1]!, linear(3, 2, -1, 'P<&>"9')],
      rows,
    ];
    // Each edit draws once, model, layout and drawing in one call.
    const draw = vi.spyOn(core, 'drawChainDiagram');
    for (const edited of edits) {
      draw.mockClear();
      show(edited);
      expectCoreMarkup(edited);
      expect(draw).toHaveBeenCalledTimes(1);
    }
    draw.mockClear();
    // A tolerance changes the caption alone: the drawing under it is left as it was.
    const drawn = host.querySelector('[data-chain-diagram] svg')!;
    const [drawnMarkup, lastDrawn] = [drawn.outerHTML, drawn.lastChild];
    const edited = [{ ...rows[0]!, dimTolerance: 0.25 }, rows[1]!];
    show(edited);
    expectCoreMarkup(edited);
    expect(host.querySelector('[data-chain-diagram] svg')).toBe(drawn);
    expect([drawn.outerHTML, drawn.lastChild]).toEqual([drawnMarkup, lastDrawn]);
    expect(draw).not.toHaveBeenCalled();
    draw.mockRestore();
  });

  it('keeps the zoom across edits and follows the locale', () => {
    show(rows);
    click('Zoom in');
    show([...rows, linear(3, 2, 1, 'P-9')], 'zh-CN');
    expect(percent()).toBe('115%');
    expect(host.querySelector('h3')!.textContent).toBe('尺寸链图示');
    expect(button('放大')).not.toBeNull();
    expect(host.querySelector('[data-chain-diagram] svg')!.getAttribute('aria-label')).toBe('尺寸链示意图');
  });
});
