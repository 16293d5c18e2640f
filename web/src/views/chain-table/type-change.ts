// The one patch that switches a row between a linear dimension and a shaft-and-hole pair.
import type { ChainRow } from '../../core';

export type ItemType = ChainRow['itemType'];

/**
 * A patch for `updateChainRow` that sets the type and clears the other type's values. Switching
 * to "linear" removes the pair-only fields (they are set to undefined, which the patch merge
 * keeps as a key but the project file and web storage leave out), so a row switched back starts
 * again from "center" and "hole-first". Texts, number, direction and Cp are left alone.
 */
export function typeChangePatch(row: ChainRow, itemType: ItemType): Partial<ChainRow> {
  if (itemType === 'shaft-hole') {
    return {
      itemType,
      nominalDim: null,
      dimTolerance: null,
      holeCp: row.holeCp ?? 1,
      shaftCp: row.shaftCp ?? 1,
      shaftHoleAlign: row.shaftHoleAlign ?? 'center',
      shaftHoleOrder: row.shaftHoleOrder ?? 'hole-first',
    };
  }
  return {
    itemType,
    holeNominal: null,
    holeTolerance: null,
    shaftNominal: null,
    shaftTolerance: null,
    holeCp: null,
    shaftCp: null,
    shaftHoleAlign: undefined,
    shaftHoleOrder: undefined,
  };
}
