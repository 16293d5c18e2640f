import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it } from 'vitest';
import { core } from '../core';
import { CapabilityMarkerLines, DistributionChart } from './distribution-chart';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function mount(element: React.ReactNode) {
  const host = document.createElement('div');
  const root = createRoot(host);
  act(() => root.render(element));
  return { host, unmount: () => act(() => root.unmount()) };
}

const analysis = { ...core.analyzeChain({ header: core.defaultChainHeader(), specification: core.createChain('1', false).specification, chainRows: [] }), mean: 0, sigmaTotal: 1, cpk: 0.6667, targetCpk: 1.5 };

describe('the distribution chart view', () => {
  it('draws the core geometry with theme colours and the interface words', () => {
    const { host, unmount } = mount(<DistributionChart analysis={analysis} lowerLimit={-2} upperLimit={2} locale="zh-CN" className="mt-2" />);
    const svg = host.querySelector('.quorvel-chart.mt-2 > svg')!;
    expect(svg.getAttribute('aria-label')).toBe('公差分布对比图');
    expect(svg.getAttribute('width')).toBeNull();
    const geometry = core.buildDistributionGeometry(analysis, -2, 2)!;
    expect([...svg.querySelectorAll('path')].map((p) => p.getAttribute('d'))).toEqual([geometry.leftArea, geometry.rightArea, geometry.centerArea, geometry.area]);
    expect(svg.querySelector('line')!.getAttribute('stroke')).toBe('var(--border)');
    const texts = [...svg.querySelectorAll('text')].map((t) => t.textContent);
    expect(texts).toEqual(['LSL -2', 'USL 2', '目标 Cpk 1.50', 'Cpk 0.67', 'μ 0']);
    expect(svg.querySelector('text')!.getAttribute('style')).toBe('font-size:8px');
    unmount();
  });

  it('shows the placeholder without a usable spread', () => {
    const { host, unmount } = mount(<DistributionChart analysis={{ ...analysis, sigmaTotal: 0 }} lowerLimit={-2} upperLimit={2} locale="en-US" />);
    expect(host.querySelector('svg')).toBeNull();
    expect(host.textContent).toBe('Valid mu and sigma are required to draw the distribution');
    unmount();
  });

  it('draws the marker lines on their own inside an svg', () => {
    const geometry = core.buildDistributionGeometry(analysis, -2, 2)!;
    const { host, unmount } = mount(
      <svg>
        <CapabilityMarkerLines markers={geometry.capabilityMarkers!} baseY={geometry.baseY} locale="en-US" />
      </svg>,
    );
    expect(host.querySelectorAll('g > line')).toHaveLength(4);
    expect([...host.querySelectorAll('g > text')].map((t) => t.textContent)).toEqual(['Target Cpk 1.50', 'Cpk 0.67']);
    unmount();
  });
});
