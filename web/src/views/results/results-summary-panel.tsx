// The right pane: the active chain's analysis as the store holds it, or a narrow rail while
// the panel is closed. It formats and lays out; it computes nothing.
import { ChevronLeftIcon, ChevronRightIcon, TriangleAlertIcon } from 'lucide-react';
import { Fragment, useMemo, type ReactNode } from 'react';
import { chainInputNotice } from '../../model/input-notice';
import { useAppStore } from '../../model/store';
import { Button, ScrollArea, Separator } from '../../ui';
import { DistributionChart } from '../../visuals/distribution-chart';
import { useTranslate } from '../../model/use-translate';
import { ChainItemList } from './chain-item-list';
import { InputNoticeList } from './input-notice';
import { OutcomeBadge } from './outcome-badge';
import { rowsLeftOutOfSums } from './rows-left-out';
import { CapabilityFigures, SummaryFigures } from './summary-figures';

export function ResultsSummaryPanel() {
  const previewOpen = useAppStore((s) => s.previewOpen);
  return previewOpen ? <OpenPanel /> : <ClosedRail />;
}

function ClosedRail() {
  const t = useTranslate();
  const togglePreview = useAppStore((s) => s.togglePreview);
  return (
    <aside
      data-slot="results-summary"
      data-state="closed"
      className="flex h-full w-8 flex-col items-center border-l border-border bg-muted/20"
    >
      <Button variant="ghost" size="icon-xs" className="mt-2" aria-label={t('preview.expand')} onClick={togglePreview}>
        <ChevronLeftIcon className="size-4" />
      </Button>
      <span className="mt-4 text-[10px] tracking-[0.1em] text-muted-foreground [writing-mode:vertical-rl]">
        {t('preview.title')}
      </span>
    </aside>
  );
}

/** Says how many rows the figures below leave out, so that a plausible result is not taken whole. */
function LeftOutNotice({ count }: { count: number }) {
  const t = useTranslate();
  if (count === 0) return null;
  return (
    <p data-slot="rows-left-out" role="status" className="mt-2 flex items-start gap-1.5 text-destructive">
      <TriangleAlertIcon aria-hidden="true" className="mt-px size-3.5 shrink-0" />
      <span className="min-w-0 [overflow-wrap:anywhere]">
        {count === 1 ? t('preview.rowLeftOut') : t('preview.rowsLeftOut', { count })}
      </span>
    </p>
  );
}

function OpenPanel() {
  const t = useTranslate();
  const togglePreview = useAppStore((s) => s.togglePreview);
  return (
    <aside
      data-slot="results-summary"
      data-state="open"
      className="flex h-full flex-col border-l border-border bg-muted/10"
    >
      <div className="flex shrink-0 items-center justify-between border-b border-border px-3 py-2">
        <h2 className="text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{t('preview.title')}</h2>
        <Button variant="ghost" size="icon-xs" aria-label={t('preview.collapse')} onClick={togglePreview}>
          <ChevronRightIcon className="size-4" />
        </Button>
      </div>
      <ScrollArea className="min-h-0 flex-1" fitWidth sizedByParent>
        <ResultsSections />
      </ScrollArea>
    </aside>
  );
}

// One element for every gap between sections, left as it is when the sections are drawn again.
const sectionGap = <Separator />;

/** The sections, drawn again on every change of the analysis; the panel around them is not. */
function ResultsSections() {
  const t = useTranslate();
  const analysis = useAppStore((s) => s.analysis);
  const chainRows = useAppStore((s) => s.chainRows);
  const specification = useAppStore((s) => s.specification);
  const locale = useAppStore((s) => s.locale);
  const unreadableTexts = useAppStore((s) => s.unreadableTexts);
  const activeChainId = useAppStore((s) => s.activeChainId);
  const notice = useMemo(
    () => chainInputNotice(unreadableTexts, activeChainId, { specification, chainRows }, analysis),
    [unreadableTexts, activeChainId, specification, chainRows, analysis],
  );

  const sections: { id: string; heading: string; content: ReactNode }[] = [
    {
      id: 'outcome',
      heading: t('preview.analysisResult'),
      content: (
        <>
          {/* No verdict while the figures rest on fields whose text was not read. */}
          <OutcomeBadge outcome={notice.withheld ? 'NA' : analysis.analysisOutcome} />
          <InputNoticeList notice={notice} />
          <LeftOutNotice count={rowsLeftOutOfSums(chainRows)} />
        </>
      ),
    },
    {
      id: 'summary',
      heading: t('preview.summary'),
      content: <SummaryFigures analysis={analysis} specification={specification} />,
    },
    {
      id: 'chart',
      heading: t('preview.rangeVsTarget'),
      content: (
        <DistributionChart
          analysis={analysis}
          lowerLimit={specification.lowerLimit}
          upperLimit={specification.upperLimit}
          locale={locale}
        />
      ),
    },
    { id: 'capability', heading: t('preview.capability'), content: <CapabilityFigures analysis={analysis} /> },
    {
      id: 'items',
      heading: t('preview.chainSummary'),
      content: <ChainItemList chainRows={chainRows} rowMetrics={analysis.rowMetrics} locale={locale} />,
    },
  ];

  return (
    <div className="flex flex-col gap-4 p-3 text-xs">
      {sections.map(({ id, heading, content }, index) => (
        <Fragment key={id}>
          {index > 0 && sectionGap}
          <section data-section={id}>
            <h3 className="mb-2 font-medium">{heading}</h3>
            {content}
          </section>
        </Fragment>
      ))}
    </div>
  );
}
