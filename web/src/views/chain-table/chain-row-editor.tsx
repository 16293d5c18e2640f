// One row of the chain table: a table body that moves as a whole when the row is dragged by
// its handle.
import { useSortable } from '@dnd-kit/sortable';
import { GripVerticalIcon } from 'lucide-react';
import { memo, useCallback, useId, useLayoutEffect, useMemo, useRef, type CSSProperties, type ReactNode } from 'react';
import type { ChainRow } from '../../core';
import { useTranslate } from '../../model/use-translate';
import { Button, joinClassNames } from '../../ui';
import { DimensionTypeToggle } from './dimension-type-toggle';
import { LinearCells, useLinearFields } from './linear-row';
import { handleControl, rowControlAttribute } from './row-focus';
import { LeadingCells, NumberField, RemoveRowButton, RowForm, RowProvider, useRowBinding, type RowBinding, type RowUpdate } from './row-cells';
import { ShaftHoleFirstCells, ShaftHoleSecondLine, usePairFields } from './shaft-hole-row';
import { linearLines, pairLines, StackedLines } from './stacked-row';
import { useStoredRow } from './stored-row';
import { useTableLayoutKind } from './table-layout';
import { typeChangePatch, type ItemType } from './type-change';

interface ChainRowEditorProps {
  id: string;
  itemType: ItemType;
  /** The row's place in the chain, and what measures its body for the table's row window. */
  index: number;
  measure(element: Element | null): void;
  onUpdate: RowUpdate;
  onRemove(rowId: string): void;
}

const shiftTransition = { duration: 200, easing: 'ease' };

/**
 * The row's body with its drag handle. It follows the row's kind, its place and the drag; the
 * row's values reach its fields alone, so a keystroke leaves the body and its handle as they are.
 */
export const ChainRowEditor = memo(function ChainRowEditor({ id, itemType, index, measure, onUpdate, onRemove }: ChainRowEditorProps) {
  const t = useTranslate();
  // What a screen reader calls the handle, after its name.
  const roleDescription = useMemo(() => ({ roleDescription: t('chain.dragRoleDescription') }), [t]);
  const { attributes, listeners, setNodeRef, setActivatorNodeRef, transform, transition, isDragging } = useSortable({
    id,
    transition: shiftTransition,
    attributes: roleDescription,
  });
  const pair = itemType === 'shaft-hole';
  const formId = useId();
  const binding = useRowBinding(formId, id, onUpdate, onRemove);
  const setBodyRef = useCallback(
    (element: HTMLTableSectionElement | null) => {
      setNodeRef(element);
      measure(element);
    },
    [setNodeRef, measure],
  );

  const style: CSSProperties = {
    // Whole pixels, and no scaling: rows of different heights keep their own.
    transform: transform ? `translate3d(${Math.round(transform.x)}px, ${Math.round(transform.y)}px, 0)` : undefined,
    transition,
  };

  const handle = useMemo(
    () => (
      <>
        <RowForm id={formId} />
        <Button
          ref={setActivatorNodeRef}
          type="button"
          variant="ghost"
          {...attributes}
          {...listeners}
          aria-label={t('chain.dragReorder')}
          {...{ [rowControlAttribute]: handleControl }}
          className={joinClassNames(
            'h-7 w-full cursor-grab p-0 text-muted-foreground hover:bg-muted/60 hover:text-foreground active:cursor-grabbing',
            isDragging && 'cursor-grabbing',
          )}
        >
          <GripVerticalIcon className="size-3.5" />
        </Button>
      </>
    ),
    [formId, setActivatorNodeRef, attributes, listeners, t, isDragging],
  );

  return (
    <tbody
      ref={setBodyRef}
      style={style}
      data-index={index}
      data-row-id={id}
      data-item-type={itemType}
      className={joinClassNames(
        // Each body is a composited layer of its own: an edit repaints and re-layers its row
        // alone, where one layer for the whole table had every frame sort thousands of pieces.
        'relative border-b border-border/60 will-change-transform hover:bg-muted/30',
        pair && 'bg-primary/[0.03]',
        isDragging && 'z-10 opacity-60 shadow-sm',
        isDragging && !pair && 'bg-muted/50',
      )}
    >
      <RowProvider value={binding}>
        <RowLines id={id} index={index} handle={handle} binding={binding} />
      </RowProvider>
    </tbody>
  );
});

/** The row's lines of cells, drawn again whenever the row's values change. */
const RowLines = memo(function RowLines({ id, index, handle, binding }: { id: string; index: number; handle: ReactNode; binding: RowBinding }) {
  // The body above goes with the table's next render once the row is gone.
  const row = useStoredRow(id, index);
  return row ? <RowCells row={row} handle={handle} binding={binding} /> : null;
});

function RowCells({ row, handle, binding }: { row: ChainRow; handle: ReactNode; binding: RowBinding }) {
  const t = useTranslate();
  const pair = row.itemType === 'shaft-hole';
  // A type change is worked out from the row as it is when the button is clicked, so the toggle
  // need not be drawn again for every change of the row.
  const latestRow = useRef(row);
  useLayoutEffect(() => {
    latestRow.current = row;
  });
  const { update } = binding;
  const changeType = useCallback((type: ItemType) => update(typeChangePatch(latestRow.current, type)), [update]);
  const typeToggle = <DimensionTypeToggle value={row.itemType} onChange={changeType} />;
  const no = (
    <NumberField
      field="no"
      value={row.no}
      {...{ [rowControlAttribute]: 'first' }}
      allowNegative={false}
      aria-label={t('chain.tableNo')}
    />
  );
  const remove = <RemoveRowButton />;
  const stacked = useTableLayoutKind() === 'stacked';
  const linearFields = useLinearFields(row, binding);
  const pairFields = usePairFields(row, binding);

  if (stacked) {
    return (
      <StackedLines
        handle={handle}
        remove={remove}
        lines={pair ? pairLines({ no, typeToggle }, pairFields) : linearLines({ no, typeToggle }, linearFields)}
      />
    );
  }
  return (
    <>
      {/* The leading cells stay mounted across a type change, so the focus stays on the toggle. */}
      <tr>
        <LeadingCells handle={handle} no={no} typeToggle={typeToggle} rowSpan={pair ? 2 : undefined} />
        {pair ? <ShaftHoleFirstCells fields={pairFields} remove={remove} /> : <LinearCells fields={linearFields} remove={remove} />}
      </tr>
      {pair && <ShaftHoleSecondLine fields={pairFields} />}
    </>
  );
}
