// Test page: the diagram panel and the chart over the store's live chain, laid out as the
// workspace's lower pane and the results panel will hold them. The tests edit the chain through
// the store's actions.
import { createRoot } from 'react-dom/client';
import { flushSync } from 'react-dom';
import { core } from '../../src/core';
import { useAppStore } from '../../src/model/store';
import { TooltipProvider } from '../../src/ui';
import '../../src/ui/theme.css';
import { ChainDiagramPanel } from '../../src/visuals/chain-diagram-panel';
import { DistributionChart } from '../../src/visuals/distribution-chart';

function Diagram() {
  const chainRows = useAppStore((s) => s.chainRows);
  const specification = useAppStore((s) => s.specification);
  const analysis = useAppStore((s) => s.analysis);
  const locale = useAppStore((s) => s.locale);
  return (
    <ChainDiagramPanel chainRows={chainRows} specification={specification} analysis={analysis} locale={locale} className="visuals-test-grow" />
  );
}

function Chart() {
  const specification = useAppStore((s) => s.specification);
  const analysis = useAppStore((s) => s.analysis);
  const locale = useAppStore((s) => s.locale);
  return <DistributionChart analysis={analysis} lowerLimit={specification.lowerLimit} upperLimit={specification.upperLimit} locale={locale} />;
}

flushSync(() => {
  createRoot(document.getElementById('diagram')!).render(
    <TooltipProvider>
      <Diagram />
    </TooltipProvider>,
  );
  createRoot(document.getElementById('chart')!).render(<Chart />);
});

declare global {
  interface Window {
    visualsTest?: typeof useAppStore;
    visualsCore?: typeof core;
  }
}
window.visualsTest = useAppStore;
window.visualsCore = core;
document.body.dataset.ready = 'true';
