// The cells of a linear dimension after the leading ones: its whole line.
import type { ChainRow } from '../../core';
import { useTranslate } from '../../frame/use-translate';
import { DirectionToggle } from './direction-toggle';
import { Cell, NumberField, RemoveRowButton, TextField, ToleranceField, type RowUpdate } from './row-cells';

export interface LinearCellsProps {
  row: ChainRow;
  onUpdate: RowUpdate;
  onRemove(): void;
}

export function LinearCells({ row, onUpdate, onRemove }: LinearCellsProps) {
  const t = useTranslate();
  const update = (patch: Partial<ChainRow>) => onUpdate(row.id, patch);
  return (
    <>
      <Cell>
        <TextField value={row.partCode} aria-label={t('chain.tablePart')} onText={(partCode) => update({ partCode })} />
      </Cell>
      <Cell>
        <TextField
          value={row.description}
          aria-label={t('chain.tableDescription')}
          className="px-1.5"
          onText={(description) => update({ description })}
        />
      </Cell>
      <td className="p-0 text-center align-middle">
        <DirectionToggle value={row.direction} onChange={(direction) => update({ direction })} />
      </td>
      <Cell>
        <NumberField
          value={row.nominalDim}
          aria-label={t('chain.nominalDimension')}
          onChange={(nominalDim) => update({ nominalDim })}
        />
      </Cell>
      <Cell>
        <ToleranceField
          value={row.dimTolerance}
          aria-label={t('chain.dimensionTolerance')}
          onChange={(dimTolerance) => update({ dimTolerance })}
        />
      </Cell>
      <Cell>
        <NumberField value={row.cp} allowNegative={false} aria-label="Cp" onChange={(cp) => update({ cp })} />
      </Cell>
      <td className="p-0 text-center align-middle">
        <RemoveRowButton onRemove={onRemove} />
      </td>
    </>
  );
}
