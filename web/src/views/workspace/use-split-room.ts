// The room of the workspace's split as laid out: the height of its two panes and what the table
// needs of it. Measured before the first paint, and again whenever the split or the table
// changes size (the window, the header above, rows coming, going or changing their lines).
import { useLayoutEffect, useState, type RefObject } from 'react';
import { tableNeed, type SplitRoom } from './split-fit';

function panesHeight(group: HTMLElement): number {
  let height = 0;
  for (const child of group.children) if (child.hasAttribute('data-panel')) height += child.getBoundingClientRect().height;
  return height;
}

function measure(group: HTMLElement, previous: SplitRoom | undefined): SplitRoom | undefined {
  const table = group.querySelector<HTMLTableElement>('[data-slot="chain-table"]');
  const viewport = table?.closest<HTMLElement>('[data-slot="scroll-area-viewport"]');
  const need = table && viewport ? tableNeed(table, viewport) : undefined;
  const room = { panes: Math.round(panesHeight(group)), tableNeed: need ?? previous?.tableNeed ?? 0 };
  const same = previous && previous.panes === room.panes && previous.tableNeed === room.tableNeed;
  return same ? previous : room;
}

export function useSplitRoom(groupElement: RefObject<HTMLElement | null>): SplitRoom | undefined {
  const [room, setRoom] = useState<SplitRoom | undefined>(undefined);
  useLayoutEffect(() => {
    const group = groupElement.current;
    // Without layout (a test's document) the split keeps its plain defaults.
    if (!group || typeof ResizeObserver === 'undefined') return;
    const update = () => setRoom((previous) => measure(group, previous));
    update();
    const observer = new ResizeObserver(update);
    observer.observe(group);
    const table = group.querySelector('[data-slot="chain-table"]');
    if (table) observer.observe(table);
    return () => observer.disconnect();
  }, [groupElement]);
  return room;
}
