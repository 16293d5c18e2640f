// How many rows the analysis leaves out of every sum: a linear row without a nominal, and a pair
// missing either member's nominal. The rule is the engine's; the count is taken from the rows the
// page already holds, without another crossing into the core on every keystroke.
import type { ChainRow } from '../../core';

export function isLeftOutOfSums(row: ChainRow): boolean {
  if (row.itemType === 'shaft-hole') return row.holeNominal == null || row.shaftNominal == null;
  return row.nominalDim == null;
}

export function rowsLeftOutOfSums(rows: readonly ChainRow[]): number {
  let count = 0;
  for (const row of rows) if (isLeftOutOfSums(row)) count += 1;
  return count;
}
