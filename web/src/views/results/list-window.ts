// A long chain lists thousands of rows; the panel mounts only the entries near the scrolled-to
// part of its scroll area, so that a keystroke has the browser style, lay out and paint a few
// dozen entries instead of every one. The space of the unmounted entries above and below is the
// list's own padding, so the list keeps its full height and its entries stay its only children.
import { useVirtualizer } from '@tanstack/react-virtual';
import { useCallback, useLayoutEffect, useState, type RefObject } from 'react';

// A title line and two 11 px lines with the box's spacing; wrapped entries are measured once mounted.
const estimatedEntryHeight = 64;
// The space between two entries, as the list's layout puts it.
const entryGap = 6;
// Entries mounted beyond each edge of the visible part, so that a fast scroll shows no blank space.
const overscan = 8;
// Before the scroll area is measured: a pane of about this size.
const initialRect = { width: 400, height: 800 };

interface ListWindow {
  /** The indexes of the entries to mount, in order: every entry when nothing is windowed. */
  indexes: number[];
  /** The heights that stand for the unmounted entries before and after the mounted ones. */
  spaceBefore: number;
  spaceAfter: number;
  /** Measures a mounted entry (carrying `data-index`) whenever its height changes. */
  measureEntry(element: Element | null): void;
}

/**
 * The window over the `ids.length` entries of the list `listRef`, scrolled by the closest
 * scroll-area viewport around it. Without a viewport (or before one has a size) every entry is
 * mounted.
 */
export function useListWindow(ids: readonly string[], listRef: RefObject<HTMLElement | null>): ListWindow {
  const listStart = useListStart(listRef);
  // Kept while the ids stay the same: a new one has the window rebuild every entry's place.
  const getItemKey = useCallback((index: number) => ids[index]!, [ids]);
  const virtualizer = useVirtualizer({
    count: ids.length,
    getScrollElement: () => scrollViewportOf(listRef.current),
    estimateSize: () => estimatedEntryHeight,
    getItemKey,
    gap: entryGap,
    overscan,
    initialRect,
    scrollMargin: listStart,
  });
  const items = virtualizer.getVirtualItems();
  if (items.length === 0) {
    return { indexes: ids.map((_, index) => index), spaceBefore: 0, spaceAfter: 0, measureEntry: virtualizer.measureElement };
  }
  const first = items[0]!;
  const last = items.at(-1)!;
  return {
    indexes: items.map((item) => item.index),
    spaceBefore: Math.max(0, first.start - listStart),
    spaceAfter: Math.max(0, virtualizer.getTotalSize() - (last.end - listStart)),
    measureEntry: virtualizer.measureElement,
  };
}

function scrollViewportOf(element: Element | null): HTMLElement | null {
  return element?.closest<HTMLElement>('[data-slot="scroll-area-viewport"]') ?? null;
}

/**
 * Where the list starts inside the viewport's scrolled content, below the panel's other sections.
 * Read when the content changes size, after the browser has laid it out anyway: never in the
 * middle of a render or an edit. The list must be mounted with the component that calls this.
 */
function useListStart(listRef: RefObject<HTMLElement | null>): number {
  const [start, setStart] = useState(0);
  useLayoutEffect(() => {
    const list = listRef.current;
    const viewport = scrollViewportOf(list);
    const content = viewport?.firstElementChild;
    if (!list || !viewport || !content) return;
    const read = () => {
      const offset = list.getBoundingClientRect().top - viewport.getBoundingClientRect().top + viewport.scrollTop;
      setStart(Math.round(offset));
    };
    // Something above the list that grows or shrinks (a notice, the compression lines, a wrapped
    // figure) changes the height of the whole content too.
    const observer = new ResizeObserver(read);
    observer.observe(content);
    return () => observer.disconnect();
  }, [listRef]);
  return start;
}
