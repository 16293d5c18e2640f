import { memo, useRef } from 'react';
import type { AnalysisResult, ChainRow, LocaleId } from '../../core';
import { useSameList } from '../../model/store';
import { wrappingText } from '../../ui';
import { useListWindow } from './list-window';
import { isListedRow, previewRowDetail, previewRowMetrics, previewRowTitle } from './preview-text';

interface ChainItemListProps {
  chainRows: readonly ChainRow[];
  rowMetrics: AnalysisResult['rowMetrics'];
  locale: LocaleId;
}

interface ChainItemProps {
  row: ChainRow;
  // The entry's place in the whole list: mounted or not, a screen reader hears "12 of 1000".
  index: number;
  count: number;
  // The figures as values, absent for a row without them: the analysis builds new metric
  // records on every change.
  stdDeviation: number | undefined;
  variance: number | undefined;
  locale: LocaleId;
  measure(element: Element | null): void;
}

/** One listed row; re-rendered only when its row or its figures change, not on edits of others. */
const ChainItem = memo(function ChainItem({ row, index, count, stdDeviation, variance, locale, measure }: ChainItemProps) {
  return (
    // Long part codes and numbers wrap anywhere rather than run past the panel.
    <li
      ref={measure}
      data-slot="chain-item"
      data-index={index}
      aria-posinset={index + 1}
      aria-setsize={count}
      className="min-w-0 rounded-sm border border-border/60 bg-background/50 px-2 py-1.5 [overflow-wrap:anywhere]"
    >
      <div data-part="title" className="font-medium">
        {wrappingText(previewRowTitle(row, locale))}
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
  return <WindowedItemList listed={listed} rowMetrics={rowMetrics} locale={locale} />;
}

/** The listed rows near the panel's visible part, the others standing as space of their height. */
function WindowedItemList({ listed, rowMetrics, locale }: { listed: readonly ChainRow[] } & Omit<ChainItemListProps, 'chainRows'>) {
  const listRef = useRef<HTMLUListElement>(null);
  // The same ids while only values change, so that the window keeps its measurements.
  const ids = useSameList((rows: readonly ChainRow[]) => rows.map((row) => row.id))(listed);
  const { indexes, spaceBefore, spaceAfter, measureEntry } = useListWindow(ids, listRef);
  return (
    <ul
      ref={listRef}
      data-slot="chain-item-list"
      className="flex flex-col gap-1.5"
      style={{ paddingTop: spaceBefore, paddingBottom: spaceAfter }}
    >
      {indexes.map((index) => {
        const row = listed[index]!;
        const metrics = Object.hasOwn(rowMetrics, row.id) ? rowMetrics[row.id] : undefined;
        return (
          <ChainItem
            key={row.id}
            row={row}
            index={index}
            count={listed.length}
            stdDeviation={metrics?.stdDeviation}
            variance={metrics?.variance}
            locale={locale}
            measure={measureEntry}
          />
        );
      })}
    </ul>
  );
}
