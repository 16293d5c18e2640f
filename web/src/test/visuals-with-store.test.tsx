import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it } from 'vitest';
import { useAppStore } from '../model/store';
import { TooltipProvider } from '../ui';
import { coreDiagramMarkup, shownDiagramMarkup } from './shown-diagram';
import { ChainDiagramPanel } from '../visuals/chain-diagram-panel';
import { DistributionChart } from '../visuals/distribution-chart';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
globalThis.ResizeObserver ??= class {
  observe() {}
  disconnect() {}
} as unknown as typeof ResizeObserver;

// Where the workspace and the results panel will host them: the store's live chain as properties.
function LiveVisuals() {
  const chainRows = useAppStore((s) => s.chainRows);
  const specification = useAppStore((s) => s.specification);
  const analysis = useAppStore((s) => s.analysis);
  const locale = useAppStore((s) => s.locale);
  return (
    <TooltipProvider>
      <ChainDiagramPanel chainRows={chainRows} specification={specification} analysis={analysis} locale={locale} />
      <DistributionChart analysis={analysis} lowerLimit={specification.lowerLimit} upperLimit={specification.upperLimit} locale={locale} />
    </TooltipProvider>
  );
}

describe('the visuals over the store', () => {
  it('draw the active chain and follow its edits', () => {
    const host = document.createElement('div');
    const root = createRoot(host);
    act(() => root.render(<LiveVisuals />));
    const diagram = () => host.querySelector('[data-chain-diagram] svg')!;
    const { chainRows, specification, analysis } = useAppStore.getState();
    expect(shownDiagramMarkup(host)).toBe(coreDiagramMarkup(chainRows, specification, analysis, 'en-US', [520, 172]));
    expect([...diagram().querySelectorAll('text')].map((t) => t.textContent)).toContain('A=8');
    // The chart's texts stand beside its drawing as page text.
    const meanLabel = () => [...host.querySelectorAll('[data-chart-label]')].at(-1)!.textContent;
    expect(meanLabel()).toBe('μ -0.300');

    act(() => useAppStore.getState().updateChainRow(chainRows[0]!.id, { nominalDim: 9, partCode: 'A1' }));
    expect([...diagram().querySelectorAll('text')].map((t) => t.textContent)).toContain('A1=9');
    expect(meanLabel()).toBe('μ 0.700');
    act(() => root.unmount());
  });
});
