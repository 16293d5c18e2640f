import { describe, expect, it } from 'vitest';
import { core, type ChainRow } from '../../core';
import { typeChangePatch } from './type-change';

const linear = (fields: Partial<ChainRow> = {}): ChainRow => ({
  ...core.normalizeChainRow({ no: 4, partCode: 'A', description: 'Base', direction: -1, cp: 1.33 }),
  ...fields,
});
const pair = (fields: Partial<ChainRow> = {}): ChainRow => ({
  ...core.normalizeChainRow({ itemType: 'shaft-hole', partCode: 'D', shaftPartCode: 'd', holeNominal: 3.4, holeTolerance: 0.05, shaftNominal: 3, shaftTolerance: 0.02, holeCp: 1.2, shaftCp: 1.1, shaftHoleAlign: 'left', shaftHoleOrder: 'shaft-first' }),
  ...fields,
});

/** The row as the store keeps it after the patch, and as the project file writes it. */
const applied = (row: ChainRow, itemType: ChainRow['itemType']) =>
  JSON.parse(JSON.stringify({ ...row, ...typeChangePatch(row, itemType) })) as ChainRow;

describe('the type change patch', () => {
  it.each([
    {
      name: 'linear to pair: the linear values go, the pair gets its defaults',
      row: linear({ nominalDim: 8, dimTolerance: 0.2, holeCp: null, shaftCp: undefined as unknown as null }),
      to: 'shaft-hole' as const,
      expected: { itemType: 'shaft-hole', nominalDim: null, dimTolerance: null, holeCp: 1, shaftCp: 1, shaftHoleAlign: 'center', shaftHoleOrder: 'hole-first' },
    },
    {
      name: 'pair to pair: what the pair holds stays',
      row: pair({ nominalDim: 5 }),
      to: 'shaft-hole' as const,
      expected: { nominalDim: null, holeNominal: 3.4, holeTolerance: 0.05, holeCp: 1.2, shaftCp: 1.1, shaftHoleAlign: 'left', shaftHoleOrder: 'shaft-first' },
    },
    {
      name: 'pair to linear: the pair values and the pair-only fields go',
      row: pair({ nominalDim: 7 }),
      to: 'linear' as const,
      expected: { itemType: 'linear', nominalDim: 7, holeNominal: null, holeTolerance: null, shaftNominal: null, shaftTolerance: null, holeCp: null, shaftCp: null },
    },
    {
      name: 'linear to linear still clears the pair Cp values',
      row: linear({ nominalDim: 8 }),
      to: 'linear' as const,
      expected: { nominalDim: 8, holeCp: null, shaftCp: null },
    },
  ])('$name', ({ row, to, expected }) => {
    const after = applied(row, to);
    expect(after).toMatchObject(expected);
    // Number, texts, direction and Cp are the row's own.
    for (const field of ['id', 'no', 'partCode', 'description', 'shaftPartCode', 'shaftDescription', 'direction', 'cp'] as const) {
      expect(after[field]).toEqual(row[field]);
    }
    if (to === 'linear') {
      expect(after).not.toHaveProperty('shaftHoleAlign');
      expect(after).not.toHaveProperty('shaftHoleOrder');
    }
  });

  it('round trip: a linear row switched to a pair and back has no values left', () => {
    const row = linear({ nominalDim: 8, dimTolerance: 0.2 });
    const back = applied(applied(row, 'shaft-hole'), 'linear');
    expect(back).toMatchObject({ nominalDim: null, dimTolerance: null, holeNominal: null, shaftNominal: null });
    expect(applied(back, 'shaft-hole')).toMatchObject({ shaftHoleAlign: 'center', shaftHoleOrder: 'hole-first' });
  });
});
