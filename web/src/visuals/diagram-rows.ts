// The diagram reads a few fields of each row (numbers, direction, type, texts), never the
// tolerances or Cp values. Keeping the same row list while only other fields change lets a
// tolerance keystroke skip rebuilding the diagram's model and layout.
import type { ChainRow } from '../core';

/** The row fields the core's diagram functions read. */
export const diagramRowFields = [
  'id',
  'no',
  'itemType',
  'partCode',
  'description',
  'nominalDim',
  'direction',
  'holeNominal',
  'shaftNominal',
  'shaftHoleAlign',
  'shaftHoleOrder',
] as const satisfies readonly (keyof ChainRow)[];

function sameDiagramRow(a: ChainRow, b: ChainRow): boolean {
  return a === b || diagramRowFields.every((field) => Object.is(a[field], b[field]));
}

/** `previous` when it draws the same as `next`, otherwise `next`. */
export function sameDiagramRowsOr(
  previous: readonly ChainRow[] | undefined,
  next: readonly ChainRow[],
): readonly ChainRow[] {
  if (previous === next) return next;
  if (!previous || previous.length !== next.length) return next;
  return previous.every((row, i) => sameDiagramRow(row, next[i]!)) ? previous : next;
}
