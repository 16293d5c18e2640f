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
import { useEffect, useLayoutEffect, useMemo, useRef, useState, type RefObject } from 'react';
import type { ChainRow } from '../../core';
import { useAppStore, useSameList } from '../../model/store';
import { useTranslate } from '../../model/use-translate';
import { ChainRowEditor } from './chain-row-editor';
import { rowWithId } from './stored-row';
import { chainTableColumnTitles } from './column-titles';
import { rowDragAnnouncements, rowDragInstructions } from './drag-announcements';
import { focusAfterRemoving, handleControl, onRowFocusRequest, requestRowFocus, rowControlAttribute, settleRowFocus } from './row-focus';
import { flushSync } from 'react-dom';
import { edgeScrollOptions } from './edge-scroll';
import { useRowWindow } from './row-window';
import { ChainTableHead } from './table-head';
import {
  chainTableLayout,
  initialTableLayout,
  stackedMinWidth,
  stackedSideColumns,
  TableLayoutProvider,
  type ChainTableLayout,
} from './table-layout';

/** The moves a drop asks for: none without a target, onto itself or for rows no longer there. */
export function dropMove(rows: readonly ChainRow[], activeId: unknown, overId: unknown): [number, number] | undefined {
  if (overId == null || overId === activeId) return undefined;
  const from = rows.findIndex((row) => row.id === activeId);
  const to = rows.findIndex((row) => row.id === overId);
  return from < 0 || to < 0 ? undefined : [from, to];
}

/**
 * One row, subscribed to by id: a keystroke re-renders the edited row's fields alone, while the
 * table and its drag contexts re-render only when rows come, go or move.
 */
function StoredRow({ id, index, measure }: { id: string; index: number; measure(element: Element | null): void }) {
  const itemType = useAppStore((s) => rowWithId(s.chainRows, id, index)?.itemType);
  const updateChainRow = useAppStore((s) => s.updateChainRow);
  // A row removed by the update being rendered: its body goes with the table's next render.
  if (!itemType) return null;
  return <ChainRowEditor id={id} itemType={itemType} index={index} measure={measure} onUpdate={updateChainRow} onRemove={removeRow} />;
}

/** Deletes a row; the focus goes on to the neighbouring row rather than to the page. */
function removeRow(rowId: string): void {
  const { chainRows, removeChainRow } = useAppStore.getState();
  const next = focusAfterRemoving(chainRows, rowId);
  removeChainRow(rowId);
  requestRowFocus(next);
}

// The height of rows left unmounted, as a body of its own so that the table keeps its shape.
function RowGap({ height, columns }: { height: number; columns: number }) {
  return (
    <tbody aria-hidden="true">
      <tr>
        <td colSpan={columns} className="p-0" style={{ height }} />
      </tr>
    </tbody>
  );
}

/** Widths of the columns in pixels; the two-line rows' middle column takes the rest. */
function columnWidths(layout: ChainTableLayout): (number | undefined)[] {
  if (layout.kind === 'stacked') return [stackedSideColumns.handle, undefined, stackedSideColumns.remove];
  const c = layout.columns;
  return [c.handle, c.no, c.type, c.swap, c.part, c.description, c.direction, c.nominal, c.tolerance, c.cp, c.remove];
}

/** The layout for the width of `box`, measured before each paint that follows a change of it. */
function useTableLayout(box: RefObject<HTMLElement | null>): ChainTableLayout {
  const [width, setWidth] = useState(0);
  useLayoutEffect(() => {
    const element = box.current;
    // Without layout (a test's document) the table keeps the wide window's form.
    if (!element || typeof ResizeObserver === 'undefined') return;
    const measure = () => setWidth(Math.floor(element.getBoundingClientRect().width));
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, [box]);
  // Before it is measured (and where nothing is laid out), the table of a wide window.
  return useMemo(() => (width > 0 ? chainTableLayout(width) : initialTableLayout), [width]);
}

// Constant options keep the sensors, and with them every row's drag context, the same objects
// from one render to the next.
const pointerOptions = { activationConstraint: { distance: 6 } };
const keyboardOptions = { coordinateGetter: sortableKeyboardCoordinates };

const storedRows = () => useAppStore.getState().chainRows;

export function ChainTable() {
  // The ids in order, compared entry by entry: the same list while only values change.
  const ids = useAppStore(useSameList((s) => s.chainRows.map((row) => row.id)));
  const locale = useAppStore((s) => s.locale);
  const reorderChainRows = useAppStore((s) => s.reorderChainRows);
  const titles = useMemo(() => chainTableColumnTitles(locale), [locale]);
  const box = useRef<HTMLDivElement>(null);
  const layout = useTableLayout(box);
  const widths = columnWidths(layout);

  const t = useTranslate();
  const accessibility = useMemo(
    () => ({ announcements: rowDragAnnouncements(t, storedRows), screenReaderInstructions: rowDragInstructions(t) }),
    [t],
  );
  const sensors = useSensors(useSensor(PointerSensor, pointerOptions), useSensor(KeyboardSensor, keyboardOptions));
  const tableRef = useRef<HTMLTableElement>(null);
  const [draggedId, setDraggedId] = useState<string | undefined>(undefined);
  const [autoScroll, setAutoScroll] = useState(() => edgeScrollOptions({ width: 0, height: 0 }));
  const rowWindow = useRowWindow(ids, tableRef, draggedId);

  // A focus request is settled after each render, and a new one asks for a render of its own.
  const [, setFocusRequests] = useState(0);
  useEffect(() => onRowFocusRequest(() => setFocusRequests((count) => count + 1)), []);
  useLayoutEffect(() => settleRowFocus(tableRef.current, ids, rowWindow.scrollToIndex));

  const onDragStart = ({ active }: DragStartEvent) => {
    setDraggedId(String(active.id));
    const pane = tableRef.current?.closest('[data-slot="scroll-area-viewport"]');
    if (pane) setAutoScroll(edgeScrollOptions({ width: pane.clientWidth, height: pane.clientHeight }));
  };
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    setDraggedId(undefined);
    // The rows as they are now, not as they were rendered.
    const move = dropMove(useAppStore.getState().chainRows, active.id, over?.id);
    if (!move) return;
    // Still on the handle now; moving the row's body in the document takes the focus away, and
    // the next key would go to the page. The move is rendered at once and the focus put back
    // before anything else runs.
    const focused = document.activeElement;
    const handle =
      focused?.getAttribute(rowControlAttribute) === handleControl &&
      focused.closest<HTMLElement>('tbody[data-row-id]')?.dataset.rowId === String(active.id)
        ? (focused as HTMLElement)
        : undefined;
    flushSync(() => reorderChainRows(...move));
    if (handle?.isConnected && document.activeElement !== handle) handle.focus();
  };

  return (
    <DndContext
      accessibility={accessibility}
      sensors={sensors}
      autoScroll={autoScroll}
      collisionDetection={closestCenter}
      onDragStart={onDragStart}
      onDragEnd={onDragEnd}
      onDragCancel={() => setDraggedId(undefined)}
    >
      {/* Narrower than the two-line rows can go, the pane scrolls sideways. A dragged row is
          clipped to the table: following the pointer past its end, it would otherwise widen
          what the pane scrolls through, and the pane held at its edge would scroll on forever. */}
      <div ref={box} className="w-full overflow-clip [overflow-clip-margin:4px]" style={{ minWidth: stackedMinWidth }}>
        <table
          ref={tableRef}
          data-slot="chain-table"
          data-layout={layout.kind}
          className="w-full table-fixed border-collapse text-xs"
          onFocus={rowWindow.onFocus}
          onBlur={rowWindow.onBlur}
        >
          <colgroup>
            {widths.map((width, i) => (
              <col key={i} style={width === undefined ? undefined : { width }} />
            ))}
          </colgroup>
          <ChainTableHead layout={layout.kind} titles={titles} />
          <TableLayoutProvider value={layout.kind}>
            <SortableContext items={ids} strategy={verticalListSortingStrategy}>
              {rowWindow.slots.map((slot) =>
                slot.kind === 'gap' ? (
                  <RowGap key={slot.key} height={slot.height} columns={widths.length} />
                ) : (
                  <StoredRow key={slot.id} id={slot.id} index={slot.index} measure={rowWindow.measureRow} />
                ),
              )}
            </SortableContext>
          </TableLayoutProvider>
        </table>
      </div>
    </DndContext>
  );
}
