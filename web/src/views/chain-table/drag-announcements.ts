// What a screen reader hears while a row is dragged: the row named by its number (or by its
// place when it has none) and the positions it takes, counted from 1, in the interface language.
import type { Announcements, ScreenReaderInstructions, UniqueIdentifier } from '@dnd-kit/core';
import type { ChainRow } from '../../core';
import type { Translate } from '../../model/use-translate';

/** The drag as it began (the rows in their order then, the dragged row's name), and where it is. */
interface Drag {
  ids: string[];
  from: number;
  row: string;
  /** The position last announced, counted from 1; undefined while the row is outside the list. */
  over: number | undefined;
}

function rowName(t: Translate, row: ChainRow | undefined, position: number): string {
  const no = row?.no;
  return typeof no === 'number' && Number.isFinite(no) ? t('chain.dragRowNo', { no }) : t('chain.dragRowAt', { position });
}

/**
 * Announcements for the drags of one table. Positions are read from the rows as they were when the
 * drag began: the drop reorders the store before the last announcement is made.
 */
export function rowDragAnnouncements(t: Translate, currentRows: () => readonly ChainRow[]): Announcements {
  let drag: Drag | undefined;
  const begin = (id: UniqueIdentifier): Drag => {
    const rows = currentRows();
    const ids = rows.map((row) => row.id);
    const from = ids.indexOf(String(id));
    return { ids, from, row: rowName(t, rows[from], from + 1), over: from + 1 };
  };
  const dragOf = (id: UniqueIdentifier): Drag => (drag && drag.ids[drag.from] === String(id) ? drag : begin(id));
  /** The position the dragged row takes when dropped over `overId`, counted from 1. */
  const target = (at: Drag, overId: UniqueIdentifier | undefined): number | undefined => {
    const to = overId === undefined ? -1 : at.ids.indexOf(String(overId));
    return to < 0 ? undefined : to + 1;
  };
  return {
    onDragStart({ active }) {
      drag = begin(active.id);
      return t('chain.dragPickedUp', { row: drag.row, position: drag.from + 1, count: drag.ids.length });
    },
    onDragOver({ active, over }) {
      const at = (drag = dragOf(active.id));
      const position = target(at, over?.id);
      // Said once per change: the pick-up itself finds the row over its own place.
      if (position === at.over) return undefined;
      at.over = position;
      return position === undefined ? t('chain.dragOutside', { row: at.row }) : t('chain.dragMovedOver', { row: at.row, position });
    },
    onDragEnd({ active, over }) {
      const at = dragOf(active.id);
      drag = undefined;
      const position = target(at, over?.id);
      return position === undefined || position === at.from + 1
        ? t('chain.dragStays', { row: at.row, position: at.from + 1 })
        : t('chain.dragDropped', { row: at.row, position });
    },
    onDragCancel({ active }) {
      const at = dragOf(active.id);
      drag = undefined;
      return t('chain.dragCancelled', { row: at.row, position: at.from + 1 });
    },
  };
}

export function rowDragInstructions(t: Translate): ScreenReaderInstructions {
  return { draggable: t('chain.dragInstructions') };
}
