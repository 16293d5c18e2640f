// A shaft-and-hole pair, one line per member in the row's member order (two lines per member in
// a narrow table). The leading cells (handle, number, type) belong to the row editor.
import { ArrowUpDownIcon } from 'lucide-react';
import { memo, useCallback, useMemo, type ReactNode } from 'react';
import { core, type ChainRow, type LocaleId, type ShaftHoleAlign } from '../../core';
import { useTranslate } from '../../model/use-translate';
import { useAppStore } from '../../model/store';
import { joinClassNames } from '../../ui';
import { Hint } from '../hint';
import { Cell, cpProblem, NumberField, RowIconButton, TextField, ToleranceField, type RowBinding } from './row-cells';
import { ShaftHoleAlignMenu } from './shaft-hole-align-menu';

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
function memberOrder(row: ChainRow): [Member, Member] {
  return row.shaftHoleOrder === 'shaft-first' ? ['shaft', 'hole'] : ['hole', 'shaft'];
}

const MemberTag = memo(function MemberTag({
  member,
  missingNominal,
  locale,
  className,
}: {
  member: Member;
  missingNominal: boolean;
  locale: LocaleId;
  className?: string;
}) {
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
          className,
        )}
      >
        {text}
      </span>
    </Hint>
  );
});

/** One member's controls: its tag and its five fields. */
interface MemberControls {
  member: Member;
  tag(className?: string): ReactNode;
  part: ReactNode;
  description: ReactNode;
  nominal: ReactNode;
  tolerance: ReactNode;
  cp: ReactNode;
}

export interface PairFields {
  /** The members top to bottom. */
  members: [MemberControls, MemberControls];
  swap: ReactNode;
  align: ReactNode;
}

/** The button that puts the other member on top. */
const SwapOrderButton = memo(function SwapOrderButton({ order, onSwap }: { order: ChainRow['shaftHoleOrder']; onSwap(order: 'hole-first' | 'shaft-first'): void }) {
  const t = useTranslate();
  return (
    <RowIconButton
      hint={t('chain.swapHoleShaftOrderTitle')}
      label={t('chain.swapHoleShaftOrder')}
      onClick={() => onSwap(order === 'shaft-first' ? 'hole-first' : 'shaft-first')}
    >
      <ArrowUpDownIcon className="size-3.5" />
    </RowIconButton>
  );
});

/** The pair's fields; each re-renders only when its own value (or the language) changes. */
export function usePairFields(row: ChainRow, binding: RowBinding): PairFields {
  const t = useTranslate();
  const locale = useAppStore((s) => s.locale);
  const { update } = binding;
  const setOrder = useCallback((shaftHoleOrder: 'hole-first' | 'shaft-first') => update({ shaftHoleOrder }), [update]);
  const setAlign = useCallback((align: ShaftHoleAlign) => update(core.shaftHoleAlignPatch(align)), [update]);
  // The alignment is read from the row's one field, asked of the core only when that changes:
  // the row editor works out a pair's fields for linear rows too, on every keystroke.
  const { shaftHoleAlign } = row;
  const align = useMemo(() => core.getShaftHoleAlign({ shaftHoleAlign }), [shaftHoleAlign]);
  const controlsOf = (member: Member): MemberControls => {
    const { part, description, nominal, tolerance, cp } = memberFields[member];
    return {
      member,
      tag: (className) => (
        <MemberTag member={member} locale={locale} missingNominal={row[nominal[0]] == null} className={className} />
      ),
      part: <TextField field={part[0]} value={row[part[0]]} aria-label={t(part[1])} />,
      description: <TextField field={description[0]} value={row[description[0]]} aria-label={t(description[1])} className="px-1.5" />,
      nominal: <NumberField field={nominal[0]} value={row[nominal[0]]} aria-label={t(nominal[1])} />,
      tolerance: <ToleranceField field={tolerance[0]} value={row[tolerance[0]]} aria-label={t(tolerance[1])} />,
      cp: <NumberField field={cp[0]} value={row[cp[0]]} valueProblem={cpProblem} allowNegative={false} aria-label={t(cp[1])} />,
    };
  };
  const [first, second] = memberOrder(row);
  return {
    members: [controlsOf(first), controlsOf(second)],
    swap: <SwapOrderButton order={row.shaftHoleOrder} onSwap={setOrder} />,
    align: <ShaftHoleAlignMenu align={align} onChange={setAlign} />,
  };
}

/**
 * The one-line form's member part cell: the member's tag and part code. Each member's line has its
 * own, so that Tab reaches the second member's part code with the rest of its line.
 */
function MemberPartCell({ member }: { member: MemberControls }) {
  return (
    <Cell>
      <div className="flex min-w-0 items-center gap-1">
        {member.tag()}
        {member.part}
      </div>
    </Cell>
  );
}

function MemberValueCells({ member }: { member: MemberControls }) {
  return (
    <>
      <Cell>{member.nominal}</Cell>
      <Cell>{member.tolerance}</Cell>
      <Cell>{member.cp}</Cell>
    </>
  );
}

/**
 * The first line's cells after the leading ones: the swap button beside both members' part codes,
 * the first member, the alignment and delete.
 */
export function ShaftHoleFirstCells({ fields, remove }: { fields: PairFields; remove: ReactNode }) {
  const [first] = fields.members;
  return (
    <>
      <td rowSpan={2} className="p-0 pr-0.5 align-middle">
        {fields.swap}
      </td>
      <MemberPartCell member={first} />
      <Cell>{first.description}</Cell>
      <td rowSpan={2} className="p-0 text-center align-middle">
        {fields.align}
      </td>
      <MemberValueCells member={first} />
      <td rowSpan={2} className="p-0 text-center align-middle">
        {remove}
      </td>
    </>
  );
}

/** The second member's line. */
export function ShaftHoleSecondLine({ fields }: { fields: PairFields }) {
  const second = fields.members[1];
  return (
    <tr>
      <MemberPartCell member={second} />
      <Cell>{second.description}</Cell>
      <MemberValueCells member={second} />
    </tr>
  );
}
