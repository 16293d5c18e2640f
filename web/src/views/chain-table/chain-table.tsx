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
  type DragStartEvent,
} from '@dnd-kit/core';
import { SortableContext, sortableKeyboardCoordinates, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { useMemo, useRef, useState } from 'react';
import { useShallow } from 'zustand/react/shallow';
import type { ChainRow } from '../../core';
import { useAppStore } from '../../model/store';
import { ChainRowEditor } from './chain-row-editor';
import { chainTableColumnTitles } from './column-titles';
import { useRowWindow } from './row-window';
import { useTranslate } from '../../frame/use-translate';

/** The moves a drop asks for: none without a target, onto itself or for rows no longer there. */
export function dropMove(rows: readonly ChainRow[], activeId: unknown, overId: unknown): [number, number] | undefined {
  if (overId == null || overId === activeId) return undefined;
  const from = rows.findIndex((row) => row.id === activeId);
  const to = rows.findIndex((row) => row.id === overId);
  return from < 0 || to < 0 ? undefined : [from, to];
}

// Rows by id, built once per row list: each row's editor finds its own row in constant time.
const rowIndexes = new WeakMap<readonly ChainRow[], Map<string, ChainRow>>();
function rowWithId(rows: readonly ChainRow[], id: string): ChainRow | undefined {
  let index = rowIndexes.get(rows);
  if (!index) {
    index = new Map(rows.map((row) => [row.id, row]));
    rowIndexes.set(rows, index);
  }
  return index.get(id);
}

/**
 * One row, subscribed to by id: a keystroke re-renders the edited row alone, while the table and
 * its drag contexts re-render only when rows come, go or move.
 */
function StoredRow({ id, index, measure }: { id: string; index: number; measure(element: Element | null): void }) {
  const row = useAppStore((s) => rowWithId(s.chainRows, id));
  const updateChainRow = useAppStore((s) => s.updateChainRow);
  const removeChainRow = useAppStore((s) => s.removeChainRow);
  // A row removed by the update being rendered: its body goes with the table's next render.
  if (!row) return null;
  return <ChainRowEditor row={row} index={index} measure={measure} onUpdate={updateChainRow} onRemove={removeChainRow} />;
}

// The height of rows left unmounted, as a body of its own so that the table keeps its shape.
function RowGap({ height }: { height: number }) {
  return (
    <tbody aria-hidden="true">
      <tr>
        <td colSpan={columnWidths.length} className="p-0" style={{ height }} />
      </tr>
    </tbody>
  );
}

// Widths of the ten columns: handle, No., type, part, description, direction, nominal,
// tolerance, Cp, delete.
const columnWidths = ['28px', '44px', '56px', '16%', '27%', '28px', '11%', '16%', '56px', '32px'];
// Below this width the fixed columns would squeeze part, description and nominal to a few pixels;
// the pane scrolls sideways instead. It leaves about 86 px for a part code and 58 px for a nominal.
const tableMinWidth = 'min-w-[40rem]';

// Constant options keep the sensors, and with them every row's drag context, the same objects
// from one render to the next.
const pointerOptions = { activationConstraint: { distance: 6 } };
const keyboardOptions = { coordinateGetter: sortableKeyboardCoordinates };

export function ChainTable() {
  // The ids in order, compared entry by entry: the same list while only values change.
  const ids = useAppStore(useShallow((s) => s.chainRows.map((row) => row.id)));
  const locale = useAppStore((s) => s.locale);
  const reorderChainRows = useAppStore((s) => s.reorderChainRows);
  const t = useTranslate();
  const titles = useMemo(() => chainTableColumnTitles(locale), [locale]);

  const sensors = useSensors(useSensor(PointerSensor, pointerOptions), useSensor(KeyboardSensor, keyboardOptions));
  const tableRef = useRef<HTMLTableElement>(null);
  const [draggedId, setDraggedId] = useState<string | undefined>(undefined);
  const rowWindow = useRowWindow(ids, tableRef, draggedId);

  const onDragStart = ({ active }: DragStartEvent) => setDraggedId(String(active.id));
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    setDraggedId(undefined);
    // The rows as they are now, not as they were rendered.
    const move = dropMove(useAppStore.getState().chainRows, active.id, over?.id);
    if (move) reorderChainRows(...move);
  };

  // Titles never wrap; one wider than its column is cut short.
  const headerLook = 'px-0 py-1.5 pr-1 text-left text-[11px] font-medium whitespace-nowrap text-muted-foreground';
  const headerCell = `${headerLook} overflow-hidden text-ellipsis`;
  return (
    <DndContext
      sensors={sensors}
      collisionDetection={closestCenter}
      onDragStart={onDragStart}
      onDragEnd={onDragEnd}
      onDragCancel={() => setDraggedId(undefined)}
    >
      <table
        ref={tableRef}
        data-slot="chain-table"
        className={`w-full ${tableMinWidth} table-fixed border-collapse text-xs`}
        onFocus={rowWindow.onFocus}
        onBlur={rowWindow.onBlur}
      >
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
            <th className={headerLook}>
              {/* Centred over the 28 px toggles; a wider title (English "Direction") reaches left
                  into the description's header, whose title leaves its right end free. */}
              <div className="flex justify-end">
                <span className="min-w-full shrink-0 text-center">{titles.direction}</span>
              </div>
            </th>
            <th className={headerCell}>{titles.nominal}</th>
            <th className={headerCell}>{titles.toleranceDetail}</th>
            <th className={headerCell}>{titles.cp}</th>
            <th className={headerCell}>
              <span className="sr-only">{t('chain.tableDelete')}</span>
            </th>
          </tr>
        </thead>
        <SortableContext items={ids} strategy={verticalListSortingStrategy}>
          {rowWindow.slots.map((slot) =>
            slot.kind === 'gap' ? (
              <RowGap key={slot.key} height={slot.height} />
            ) : (
              <StoredRow key={slot.id} id={slot.id} index={slot.index} measure={rowWindow.measureRow} />
            ),
          )}
        </SortableContext>
      </table>
    </DndContext>
  );
}
