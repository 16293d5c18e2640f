import { memo } from 'react';
import type { AnalysisResult, ChainRow, LocaleId } from '../../core';
import { isListedRow, previewRowDetail, previewRowMetrics, previewRowTitle } from './preview-text';

interface ChainItemListProps {
  chainRows: readonly ChainRow[];
  rowMetrics: AnalysisResult['rowMetrics'];
  locale: LocaleId;
}

interface ChainItemProps {
  row: ChainRow;
  // The figures as values, absent for a row without them: the analysis builds new metric
  // records on every change.
  stdDeviation: number | undefined;
  variance: number | undefined;
  locale: LocaleId;
}

/** One listed row; re-rendered only when its row or its figures change, not on edits of others. */
const ChainItem = memo(function ChainItem({ row, stdDeviation, variance, locale }: ChainItemProps) {
  return (
    // Laid out and painted only near the panel's visible part: a long chain lists a thousand.
    // Long part codes and numbers wrap anywhere rather than run past the panel.
    <li
      data-slot="chain-item"
      className="min-w-0 rounded-sm border border-border/60 bg-background/50 px-2 py-1.5 [contain-intrinsic-size:auto_4rem] [content-visibility:auto] [overflow-wrap:anywhere]"
    >
      <div data-part="title" className="font-medium">
        {previewRowTitle(row, locale)}
      </div>
      <div data-part="detail" className="mt-0.5 text-[11px] text-muted-foreground">
        {previewRowDetail(row, locale)}
      </div>
      {stdDeviation !== undefined && variance !== undefined && (
        <div data-part="metrics" className="mt-0.5 text-[11px] text-muted-foreground">
          {previewRowMetrics(stdDeviation, variance, locale)}
        </div>
      )}
    </li>
  );
});

/** The chain's rows that carry a value or a part code, each with its figures. */
export function ChainItemList({ chainRows, rowMetrics, locale }: ChainItemListProps) {
  const listed = chainRows.filter(isListedRow);
  if (listed.length === 0) return null;
  return (
    <ul data-slot="chain-item-list" className="flex flex-col gap-1.5">
      {listed.map((row) => {
        const metrics = Object.hasOwn(rowMetrics, row.id) ? rowMetrics[row.id] : undefined;
        return (
          <ChainItem
            key={row.id}
            row={row}
            stdDeviation={metrics?.stdDeviation}
            variance={metrics?.variance}
            locale={locale}
          />
        );
      })}
    </ul>
  );
}
