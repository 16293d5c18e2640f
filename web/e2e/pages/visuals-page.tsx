// Test page: the diagram panel and the chart over the store's live chain, laid out as the
// workspace's lower pane and the results panel will hold them. The tests edit the chain through
// the store's actions.
import { createRoot } from 'react-dom/client';
import { flushSync } from 'react-dom';
import { useAppStore } from '../../src/model/store';
import { ChainDiagramPanel } from '../../src/visuals/ChainDiagramPanel';
import { DistributionChart } from '../../src/visuals/DistributionChart';

function Diagram() {
  const s = useAppStore();
  return <ChainDiagramPanel chainRows={s.chainRows} specification={s.specification} analysis={s.analysis} locale={s.locale} className="visuals-test-grow" />;
}

function Chart() {
  const s = useAppStore();
  return <DistributionChart analysis={s.analysis} lowerLimit={s.specification.lowerLimit} upperLimit={s.specification.upperLimit} locale={s.locale} />;
}

flushSync(() => {
  createRoot(document.getElementById('diagram')!).render(<Diagram />);
  createRoot(document.getElementById('chart')!).render(<Chart />);
});

declare global {
  interface Window {
    visualsTest?: typeof useAppStore;
  }
}
window.visualsTest = useAppStore;
document.body.dataset.ready = 'true';
