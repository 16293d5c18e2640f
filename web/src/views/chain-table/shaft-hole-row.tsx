// A shaft-and-hole pair on two lines, one per member, in the row's member order. The leading
// cells (handle, number, type) span both lines and belong to the row editor.
import { ArrowUpDownIcon } from 'lucide-react';
import type { ChainRow, LocaleId } from '../../core';
import { useTranslate } from '../../frame/use-translate';
import { useAppStore } from '../../model/store';
import { Button, joinClassNames } from '../../ui';
import { Hint } from '../hint';
import { Cell, NumberField, RemoveRowButton, TextField, ToleranceField, type RowUpdate } from './row-cells';
import { RowAlignMenu } from './shaft-hole-align-menu';

type Member = 'hole' | 'shaft';

/** The fields of one member and the texts that name them. */
const memberFields = {
  hole: {
    tag: 'chain.hole',
    part: ['partCode', 'chain.holePart'],
    description: ['description', 'chain.holeDescription'],
    nominal: ['holeNominal', 'chain.holeNominal'],
    tolerance: ['holeTolerance', 'chain.holeTolerance'],
    cp: ['holeCp', 'chain.holeCp'],
  },
  shaft: {
    tag: 'chain.shaft',
    part: ['shaftPartCode', 'chain.shaftPart'],
    description: ['shaftDescription', 'chain.shaftDescription'],
    nominal: ['shaftNominal', 'chain.shaftNominal'],
    tolerance: ['shaftTolerance', 'chain.shaftTolerance'],
    cp: ['shaftCp', 'chain.shaftCp'],
  },
} as const;

/** The member drawn on top: the hole unless the row says "shaft-first". */
export function memberOrder(row: ChainRow): [Member, Member] {
  return row.shaftHoleOrder === 'shaft-first' ? ['shaft', 'hole'] : ['hole', 'shaft'];
}

function MemberTag({ member, missingNominal, locale }: { member: Member; missingNominal: boolean; locale: LocaleId }) {
  const t = useTranslate();
  const text = t(memberFields[member].tag);
  return (
    <Hint text={text}>
      <span
        data-member-tag={member}
        className={joinClassNames(
          'shrink-0 text-[10px] font-medium',
          locale === 'en-US' ? 'w-9 text-left' : 'w-3 text-center',
          missingNominal ? 'text-destructive' : 'text-muted-foreground',
        )}
      >
        {text}
      </span>
    </Hint>
  );
}

/** Description, nominal, tolerance and Cp of one member: the cells of its line. */
function MemberDescription({ row, member, onUpdate }: { row: ChainRow; member: Member; onUpdate: RowUpdate }) {
  const t = useTranslate();
  const [field, label] = memberFields[member].description;
  return (
    <Cell>
      <TextField
        value={row[field]}
        aria-label={t(label)}
        className="px-1.5"
        onText={(text) => onUpdate(row.id, { [field]: text })}
      />
    </Cell>
  );
}

function MemberValues({ row, member, onUpdate }: { row: ChainRow; member: Member; onUpdate: RowUpdate }) {
  const t = useTranslate();
  const { nominal, tolerance, cp } = memberFields[member];
  return (
    <>
      <Cell>
        <NumberField
          value={row[nominal[0]]}
          aria-label={t(nominal[1])}
          onChange={(value) => onUpdate(row.id, { [nominal[0]]: value })}
        />
      </Cell>
      <Cell>
        <ToleranceField
          value={row[tolerance[0]]}
          aria-label={t(tolerance[1])}
          onChange={(value) => onUpdate(row.id, { [tolerance[0]]: value })}
        />
      </Cell>
      <Cell>
        <NumberField
          value={row[cp[0]]}
          allowNegative={false}
          aria-label={t(cp[1])}
          onChange={(value) => onUpdate(row.id, { [cp[0]]: value })}
        />
      </Cell>
    </>
  );
}

function PartCell({ row, order, onUpdate }: { row: ChainRow; order: [Member, Member]; onUpdate: RowUpdate }) {
  const t = useTranslate();
  const locale = useAppStore((s) => s.locale);
  const swap = () =>
    onUpdate(row.id, { shaftHoleOrder: row.shaftHoleOrder === 'shaft-first' ? 'hole-first' : 'shaft-first' });
  return (
    <Cell rowSpan={2}>
      <div className="flex items-center gap-0.5">
        <Hint text={t('chain.swapHoleShaftOrderTitle')}>
          <Button type="button" variant="ghost" size="icon-xs" aria-label={t('chain.swapHoleShaftOrder')} onClick={swap}>
            <ArrowUpDownIcon className="size-3.5" />
          </Button>
        </Hint>
        <div className="flex min-w-0 flex-1 flex-col gap-1">
          {order.map((member) => {
            const [field, label] = memberFields[member].part;
            return (
              <div key={member} className="flex min-w-0 items-center gap-1">
                <MemberTag member={member} locale={locale} missingNominal={row[memberFields[member].nominal[0]] == null} />
                <TextField
                  value={row[field]}
                  aria-label={t(label)}
                  onText={(text) => onUpdate(row.id, { [field]: text })}
                />
              </div>
            );
          })}
        </div>
      </div>
    </Cell>
  );
}

export interface ShaftHoleCellsProps {
  row: ChainRow;
  onUpdate: RowUpdate;
  onRemove(): void;
}

/** The first line's cells after the leading ones: part cell, first member, alignment, delete. */
export function ShaftHoleFirstCells({ row, onUpdate, onRemove }: ShaftHoleCellsProps) {
  const order = memberOrder(row);
  return (
    <>
      <PartCell row={row} order={order} onUpdate={onUpdate} />
      <MemberDescription row={row} member={order[0]} onUpdate={onUpdate} />
      <td rowSpan={2} className="p-0 text-center align-middle">
        <RowAlignMenu row={row} onUpdate={onUpdate} />
      </td>
      <MemberValues row={row} member={order[0]} onUpdate={onUpdate} />
      <td rowSpan={2} className="p-0 text-center align-middle">
        <RemoveRowButton onRemove={onRemove} />
      </td>
    </>
  );
}

/** The second member's line. */
export function ShaftHoleSecondLine({ row, onUpdate }: Omit<ShaftHoleCellsProps, 'onRemove'>) {
  const second = memberOrder(row)[1];
  return (
    <tr>
      <MemberDescription row={row} member={second} onUpdate={onUpdate} />
      <MemberValues row={row} member={second} onUpdate={onUpdate} />
    </tr>
  );
}
