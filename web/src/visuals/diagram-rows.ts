// The diagram reads a few fields of each row (numbers, direction, type, texts), never the
// tolerances or Cp values; the core names them. Keeping the same row list while only other fields
// change lets a tolerance keystroke skip drawing the diagram again.
import { core, type ChainRow } from '../core';

const { diagramRowFields } = core;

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
