// The fields of a linear dimension after the leading ones, on the row's one line or, in a
// narrow table, on its second line below part and description.
import { useCallback, type ReactNode } from 'react';
import type { ChainRow } from '../../core';
import { useTranslate } from '../../model/use-translate';
import { DirectionToggle } from './direction-toggle';
import { Cell, cpProblem, NumberField, TextField, ToleranceField, type RowBinding } from './row-cells';

export interface LinearFields {
  part: ReactNode;
  description: ReactNode;
  direction: ReactNode;
  nominal: ReactNode;
  tolerance: ReactNode;
  cp: ReactNode;
}

/** The row's fields; each re-renders only when its own value (or the language) changes. */
export function useLinearFields(row: ChainRow, binding: RowBinding): LinearFields {
  const t = useTranslate();
  const { update } = binding;
  const setDirection = useCallback((direction: 1 | -1) => update({ direction }), [update]);
  return {
    part: <TextField field="partCode" value={row.partCode} aria-label={t('chain.tablePart')} />,
    description: <TextField field="description" value={row.description} aria-label={t('chain.tableDescription')} className="px-1.5" />,
    direction: <DirectionToggle value={row.direction} onChange={setDirection} />,
    nominal: <NumberField field="nominalDim" value={row.nominalDim} aria-label={t('chain.nominalDimension')} />,
    tolerance: <ToleranceField field="dimTolerance" value={row.dimTolerance} aria-label={t('chain.dimensionTolerance')} />,
    cp: <NumberField field="cp" value={row.cp} valueProblem={cpProblem} allowNegative={false} aria-label="Cp" />,
  };
}

/** The one-line row's cells from Part to Cp, with the delete button after them. */
export function LinearCells({ fields, remove }: { fields: LinearFields; remove: ReactNode }) {
  return (
    <>
      {/* Over the column of a pair's swap button too. */}
      <Cell colSpan={2}>{fields.part}</Cell>
      <Cell>{fields.description}</Cell>
      <td className="p-0 text-center align-middle">{fields.direction}</td>
      <Cell>{fields.nominal}</Cell>
      <Cell>{fields.tolerance}</Cell>
      <Cell>{fields.cp}</Cell>
      <td className="p-0 text-center align-middle">{remove}</td>
    </>
  );
}
