// The rows of the active chain, one editor each, reordered by dragging a row's handle with the
// mouse or the keyboard.
import {
  closestCenter,
  DndContext,
  KeyboardSensor,
  PointerSensor,
  useSensor,
  useSensors,
  type DragEndEvent,
} from '@dnd-kit/core';
import { SortableContext, sortableKeyboardCoordinates, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { useMemo, useRef } from 'react';
import type { ChainRow } from '../../core';
import { useAppStore } from '../../model/store';
import { ChainRowEditor } from './chain-row-editor';
import { chainTableColumnTitles } from './column-titles';
import { useTranslate } from '../../frame/use-translate';

/** The moves a drop asks for: none without a target, onto itself or for rows no longer there. */
export function dropMove(rows: readonly ChainRow[], activeId: unknown, overId: unknown): [number, number] | undefined {
  if (overId == null || overId === activeId) return undefined;
  const from = rows.findIndex((row) => row.id === activeId);
  const to = rows.findIndex((row) => row.id === overId);
  return from < 0 || to < 0 ? undefined : [from, to];
}

/**
 * The rows' ids, the same list as long as the ids and their order stay: an edit inside a row
 * then leaves the sortable list, and so every other row's editor, untouched.
 */
function useRowIds(rows: readonly ChainRow[]): string[] {
  const last = useRef<string[]>([]);
  const ids = rows.map((row) => row.id);
  const same = ids.length === last.current.length && ids.every((id, i) => id === last.current[i]);
  if (!same) last.current = ids;
  return last.current;
}

// Widths of the ten columns: handle, No., type, part, description, direction, nominal,
// tolerance, Cp, delete.
const columnWidths = ['28px', '44px', '56px', '16%', '27%', '28px', '11%', '16%', '56px', '32px'];

export function ChainTable() {
  const rows = useAppStore((s) => s.chainRows);
  const locale = useAppStore((s) => s.locale);
  const updateChainRow = useAppStore((s) => s.updateChainRow);
  const removeChainRow = useAppStore((s) => s.removeChainRow);
  const reorderChainRows = useAppStore((s) => s.reorderChainRows);
  const t = useTranslate();
  const ids = useRowIds(rows);
  const titles = useMemo(() => chainTableColumnTitles(locale), [locale]);

  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: 6 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );

  const onDragEnd = ({ active, over }: DragEndEvent) => {
    // The rows as they are now, not as they were rendered.
    const move = dropMove(useAppStore.getState().chainRows, active.id, over?.id);
    if (move) reorderChainRows(...move);
  };

  // Titles never wrap; one wider than its column (English "Direction" over 28 px) is cut short.
  const headerCell =
    'overflow-hidden px-0 py-1.5 pr-1 text-left text-[11px] font-medium text-ellipsis whitespace-nowrap text-muted-foreground';
  return (
    <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={onDragEnd}>
      <table data-slot="chain-table" className="w-full table-fixed border-collapse text-xs">
        <colgroup>
          {columnWidths.map((width, i) => (
            <col key={i} style={{ width }} />
          ))}
        </colgroup>
        <thead>
          <tr className="border-b border-border bg-muted/50">
            <th className={headerCell}>
              <span className="sr-only">{t('chain.tableDrag')}</span>
            </th>
            <th className={headerCell}>{titles.no}</th>
            <th className={headerCell}>{titles.type}</th>
            <th className={headerCell}>{titles.part}</th>
            <th className={headerCell}>{titles.description}</th>
            <th className={`${headerCell} text-center`}>{titles.direction}</th>
            <th className={headerCell}>{titles.nominal}</th>
            <th className={headerCell}>{titles.toleranceDetail}</th>
            <th className={headerCell}>{titles.cp}</th>
            <th className={headerCell}>
              <span className="sr-only">{t('chain.tableDelete')}</span>
            </th>
          </tr>
        </thead>
        <SortableContext items={ids} strategy={verticalListSortingStrategy}>
          {rows.map((row) => (
            <ChainRowEditor key={row.id} row={row} onUpdate={updateChainRow} onRemove={removeChainRow} />
          ))}
        </SortableContext>
      </table>
    </DndContext>
  );
}
