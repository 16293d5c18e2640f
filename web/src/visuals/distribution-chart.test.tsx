import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it } from 'vitest';
import { core } from '../core';
import { DistributionChart } from './distribution-chart';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function mount(element: React.ReactNode) {
  const host = document.createElement('div');
  const root = createRoot(host);
  act(() => root.render(element));
  return { host, unmount: () => act(() => root.unmount()) };
}

const analysis = { ...core.analyzeChain({ header: core.defaultChainHeader(), specification: core.createChain('1', false).specification, chainRows: [] }), mean: 0, sigmaTotal: 1, cpk: 0.6667, targetCpk: 1.5 };

describe('the distribution chart view', () => {
  it('draws the core geometry with theme colours and the interface words beside it', () => {
    const { host, unmount } = mount(<DistributionChart analysis={analysis} lowerLimit={-2} upperLimit={2} locale="zh-CN" className="mt-2" />);
    const svg = host.querySelector('.quorvel-chart.mt-2 > svg')!;
    expect(svg.getAttribute('aria-label')).toBe('公差分布对比图');
    expect(svg.getAttribute('viewBox')).toBe('0 0 320 168');
    expect(svg.getAttribute('width')).toBeNull();
    const geometry = core.buildDistributionGeometry(analysis, -2, 2)!;
    expect([...svg.querySelectorAll('path')].map((p) => p.getAttribute('d'))).toEqual([geometry.leftArea, geometry.rightArea, geometry.centerArea, geometry.area]);
    expect(svg.querySelector('line')!.getAttribute('stroke')).toBe('var(--border)');
    expect(svg.querySelector('text')).toBeNull();
    const labels = [...host.querySelectorAll<HTMLElement>('[data-chart-label]')];
    expect(labels.map((t) => t.textContent)).toEqual(['LSL -2', 'USL 2', '目标 Cpk 1.50', 'Cpk 0.67', 'μ 0']);
    expect(labels[4]!.style.color).toBe('var(--chart-2)');
    unmount();
  });

  it('changes the drawing in place when the analysis changes', () => {
    const host = document.createElement('div');
    const root = createRoot(host);
    act(() => root.render(<DistributionChart analysis={analysis} lowerLimit={-2} upperLimit={2} locale="en-US" />));
    const svg = host.querySelector('.quorvel-chart > svg')!;
    const [baseLine] = svg.children;
    act(() => root.render(<DistributionChart analysis={{ ...analysis, mean: 0.5, cpk: 0.5 }} lowerLimit={-2} upperLimit={2} locale="en-US" />));
    expect(svg.children[0]).toBe(baseLine);
    const meanLine = [...svg.querySelectorAll('line')].find((line) => line.getAttribute('stroke') === 'var(--chart-2)')!;
    expect(meanLine.getAttribute('x1')).toBe(String(core.buildDistributionGeometry({ ...analysis, mean: 0.5 }, -2, 2)!.meanX));
    expect(svg.children).toHaveLength(core.distributionChartView({ ...analysis, mean: 0.5, cpk: 0.5 }, -2, 2, 'en-US')!.shapes.length);
    act(() => root.unmount());
  });

  it('sets the capability labels a line below the limits and the mean, also where nothing is in their way', () => {
    // A resize observer that reports the chart 640 px wide as soon as it observes it.
    const Observer = class {
      constructor(private readonly report: ResizeObserverCallback) {}
      observe() {
        this.report([{ contentRect: { width: 640 } } as ResizeObserverEntry], this as unknown as ResizeObserver);
      }
      disconnect() {}
    };
    const saved = globalThis.ResizeObserver;
    globalThis.ResizeObserver = Observer as unknown as typeof ResizeObserver;
    try {
      const { host, unmount } = mount(<DistributionChart analysis={analysis} lowerLimit={-2} upperLimit={2} locale="en-US" />);
      const styles = new Map([...host.querySelectorAll<HTMLElement>('[data-chart-label]')].map((t) => [t.textContent, t.style]));
      const tops = (...texts: string[]) => texts.map((text) => styles.get(text)!.top);
      expect(styles.get('Cpk 0.67')!.visibility).toBe('');
      // The plot's base line at 640 / 320 × 124 px, 3 px below it the first line, 13 px a line.
      expect(tops('LSL -2', 'USL 2', 'μ 0')).toEqual(['251px', '251px', '251px']);
      expect(tops('Target Cpk 1.50', 'Cpk 0.67')).toEqual(['264px', '264px']);
      unmount();
    } finally {
      globalThis.ResizeObserver = saved;
    }
  });

  it('shows the placeholder without a usable spread', () => {
    const { host, unmount } = mount(<DistributionChart analysis={{ ...analysis, sigmaTotal: 0 }} lowerLimit={-2} upperLimit={2} locale="en-US" />);
    expect(host.querySelector('svg')).toBeNull();
    expect(host.textContent).toBe('Valid mu and sigma are required to draw the distribution');
    unmount();
  });
});
