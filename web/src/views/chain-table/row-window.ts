// A long chain mounts only the rows near the scrolled-to part of the table, so that a keystroke
// has the browser lay out, paint and layer a few dozen rows instead of every one. The rows
// around the focused field stay mounted wherever the table is scrolled: Tab and Shift+Tab always
// find the next row, and a field keeps its focus while the user scrolls away from it.
import { defaultRangeExtractor, useVirtualizer, type Range } from '@tanstack/react-virtual';
import { useCallback, useLayoutEffect, useMemo, useState, type FocusEvent, type RefObject } from 'react';

/** One entry of the table body: a mounted row, or the height that stands for unmounted ones. */
type RowSlot = { kind: 'row'; id: string; index: number } | { kind: 'gap'; key: string; height: number };

// A one-line row; two-line rows are measured once mounted.
const estimatedRowHeight = 36;
// Rows mounted beyond each edge of the visible part: enough for a keyboard move to find its
// neighbour and for a fast scroll not to show blank space.
const overscan = 12;
// Before the pane is measured: a window of about this size.
const initialRect = { width: 1000, height: 800 };

/** The slots in order, with gaps where rows are left unmounted. Every row when nothing is windowed. */
export function rowSlots(
  ids: readonly string[],
  items: readonly { index: number; start: number; end: number }[],
  totalSize: number,
  offset: number,
): RowSlot[] {
  if (items.length === 0) return ids.map((id, index) => ({ kind: 'row', id, index }));
  const slots: RowSlot[] = [];
  let cursor = 0;
  for (const item of items) {
    const start = item.start - offset;
    if (start > cursor) slots.push({ kind: 'gap', key: `gap-${item.index}`, height: start - cursor });
    slots.push({ kind: 'row', id: ids[item.index]!, index: item.index });
    cursor = item.end - offset;
  }
  if (totalSize > cursor) slots.push({ kind: 'gap', key: 'gap-end', height: totalSize - cursor });
  return slots;
}

/** The indexes to mount: the visible range with its margin, and the pinned rows with their neighbours. */
export function mountedIndexes(range: Range, pinned: readonly number[]): number[] {
  const indexes = new Set(defaultRangeExtractor(range));
  for (const index of pinned) {
    for (const near of [index - 1, index, index + 1]) if (near >= 0 && near < range.count) indexes.add(near);
  }
  return [...indexes].sort((a, b) => a - b);
}

/**
 * The windowed rows of the table `tableRef`, scrolled by the closest scroll-area viewport around
 * it. `heldId` names a row that must stay mounted (the one being dragged). Without a viewport
 * (or before one has a size) every row is mounted.
 */
export function useRowWindow(ids: readonly string[], tableRef: RefObject<HTMLTableElement | null>, heldId: string | undefined) {
  const [focusedId, setFocusedId] = useState<string | undefined>(undefined);
  const pinned = useMemo(
    () => [focusedId, heldId].map((id) => (id === undefined ? -1 : ids.indexOf(id))).filter((i) => i >= 0),
    [ids, focusedId, heldId],
  );
  const rangeExtractor = useCallback((range: Range) => mountedIndexes(range, pinned), [pinned]);
  // The rows start below the table's head; the scroll offset counts from the viewport's top.
  // Read after each commit, when the browser has laid the table out for painting anyway.
  const [scrollMargin, setScrollMargin] = useState(0);
  useLayoutEffect(() => {
    if (tableRef.current) setScrollMargin(bodyOffset(tableRef.current));
  });
  const virtualizer = useVirtualizer({
    count: ids.length,
    getScrollElement: () => tableRef.current?.closest<HTMLElement>('[data-slot="scroll-area-viewport"]') ?? null,
    estimateSize: () => estimatedRowHeight,
    getItemKey: (index) => ids[index]!,
    overscan,
    initialRect,
    scrollMargin,
    rangeExtractor,
  });
  const items = virtualizer.getVirtualItems();
  const slots = rowSlots(ids, items, virtualizer.getTotalSize(), scrollMargin);

  // The focus moving between rows, or out of the table.
  const onFocus = (event: FocusEvent) => setFocusedId(rowIdOf(event.target));
  const onBlur = (event: FocusEvent) => {
    if (!tableRef.current?.contains(event.relatedTarget as Node | null)) setFocusedId(undefined);
  };
  const scrollToIndex = useCallback((index: number) => virtualizer.scrollToIndex(index), [virtualizer]);
  return { slots, measureRow: virtualizer.measureElement, onFocus, onBlur, scrollToIndex };
}

function rowIdOf(target: EventTarget | null): string | undefined {
  return target instanceof Element ? (target.closest<HTMLElement>('tbody[data-row-id]')?.dataset.rowId ?? undefined) : undefined;
}

// Where the first row starts inside the viewport's scrolled content: below the head, whose own
// box stays at the top of the pane while the rows scroll, so it is measured from the table.
function bodyOffset(table: HTMLTableElement): number {
  const viewport = table.closest('[data-slot="scroll-area-viewport"]');
  if (!viewport) return 0;
  const rowsTop = table.getBoundingClientRect().top + (table.tHead?.offsetHeight ?? 0);
  return rowsTop - viewport.getBoundingClientRect().top + viewport.scrollTop;
}
