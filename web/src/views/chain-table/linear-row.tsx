// The fields of a linear dimension after the leading ones, on the row's one line or, in a
// narrow table, on its second line below part and description.
import type { ReactNode } from 'react';
import type { ChainRow } from '../../core';
import { useTranslate } from '../../frame/use-translate';
import { DirectionToggle } from './direction-toggle';
import { Cell, cpProblem, NumberField, TextField, ToleranceField, type RowUpdate } from './row-cells';

export interface LinearFields {
  part: ReactNode;
  description: ReactNode;
  direction: ReactNode;
  nominal: ReactNode;
  tolerance: ReactNode;
  cp: ReactNode;
}

export function useLinearFields(row: ChainRow, onUpdate: RowUpdate): LinearFields {
  const t = useTranslate();
  const update = (patch: Partial<ChainRow>) => onUpdate(row.id, patch);
  return {
    part: <TextField value={row.partCode} aria-label={t('chain.tablePart')} onText={(partCode) => update({ partCode })} />,
    description: (
      <TextField
        value={row.description}
        aria-label={t('chain.tableDescription')}
        className="px-1.5"
        onText={(description) => update({ description })}
      />
    ),
    direction: <DirectionToggle value={row.direction} onChange={(direction) => update({ direction })} />,
    nominal: (
      <NumberField
        value={row.nominalDim}
        unreadableAt={{ rowId: row.id, field: 'nominalDim' }}
        aria-label={t('chain.nominalDimension')}
        onChange={(nominalDim) => update({ nominalDim })}
      />
    ),
    tolerance: (
      <ToleranceField
        value={row.dimTolerance}
        unreadableAt={{ rowId: row.id, field: 'dimTolerance' }}
        aria-label={t('chain.dimensionTolerance')}
        onChange={(dimTolerance) => update({ dimTolerance })}
      />
    ),
    cp: (
      <NumberField
        value={row.cp}
        unreadableAt={{ rowId: row.id, field: 'cp' }}
        valueProblem={cpProblem}
        allowNegative={false}
        aria-label="Cp"
        onChange={(cp) => update({ cp })}
      />
    ),
  };
}

/** The one-line row's cells from Part to Cp, with the delete button after them. */
export function LinearCells({ fields, remove }: { fields: LinearFields; remove: ReactNode }) {
  return (
    <>
      <Cell>{fields.part}</Cell>
      <Cell>{fields.description}</Cell>
      <td className="p-0 text-center align-middle">{fields.direction}</td>
      <Cell>{fields.nominal}</Cell>
      <Cell>{fields.tolerance}</Cell>
      <Cell>{fields.cp}</Cell>
      <td className="p-0 text-center align-middle">{remove}</td>
    </>
  );
}
