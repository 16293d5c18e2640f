// A row of the narrow table: the drag handle and the delete button beside lines of two kinds,
// what the row is (number, type, part, description) and its numbers (direction or member,
// nominal, tolerance, Cp). Every line of a kind lays its four cells on the same grid.
import { Fragment, type ReactNode } from 'react';
import { joinClassNames } from '../../ui';
import type { LinearFields } from './linear-row';
import type { PairFields } from './shaft-hole-row';
import { stackedGrids } from './table-layout';

interface StackedLine {
  key: string;
  kind: keyof typeof stackedGrids;
  cells: [ReactNode, ReactNode, ReactNode, ReactNode];
  className?: string;
}

/**
 * The lines of one row. The first line has the same key and the same first cells for both kinds
 * of row, so that number and type stay mounted across a type change and the toggle keeps focus.
 */
export function StackedLines({ handle, remove, lines }: { handle: ReactNode; remove: ReactNode; lines: StackedLine[] }) {
  return lines.map((line, index) => (
    <tr key={line.key} data-line={line.kind}>
      {index === 0 && (
        <td rowSpan={lines.length} className="p-0.5 align-middle">
          {handle}
        </td>
      )}
      <td className={joinClassNames('py-0.5 pr-1', line.className)}>
        <div className={stackedGrids[line.kind]}>
          {line.cells.map((cell, cellIndex) => (
            <Fragment key={cellIndex}>{cell}</Fragment>
          ))}
        </div>
      </td>
      {index === 0 && (
        <td rowSpan={lines.length} className="p-0 text-center align-middle">
          {remove}
        </td>
      )}
    </tr>
  ));
}

interface StackedLeading {
  no: ReactNode;
  typeToggle: ReactNode;
}

const centred = (node: ReactNode) => <div className="flex justify-center">{node}</div>;

export function linearLines(leading: StackedLeading, fields: LinearFields): StackedLine[] {
  return [
    { key: 'identity', kind: 'identity', cells: [leading.no, leading.typeToggle, fields.part, fields.description] },
    { key: 'values', kind: 'values', cells: [centred(fields.direction), fields.nominal, fields.tolerance, fields.cp] },
  ];
}

/**
 * A pair: each member on two lines, its part code and description above its numbers, the member's tag
 * where a linear row has its direction. The swap button and the alignment stand where the first
 * member has its number and type.
 */
export function pairLines(leading: StackedLeading, fields: PairFields): StackedLine[] {
  const [first, second] = fields.members;
  const tag = (member: typeof first) => member.tag('w-full text-center');
  return [
    { key: 'identity', kind: 'identity', cells: [leading.no, leading.typeToggle, first.part, first.description] },
    { key: `values-${first.member}`, kind: 'values', cells: [tag(first), first.nominal, first.tolerance, first.cp] },
    {
      key: `identity-${second.member}`,
      kind: 'identity',
      cells: [centred(fields.swap), centred(fields.align), second.part, second.description],
      className: 'border-t border-dashed border-border/60',
    },
    { key: `values-${second.member}`, kind: 'values', cells: [tag(second), second.nominal, second.tolerance, second.cp] },
  ];
}
