// A row of the active chain read from the store by its id.
import type { ChainRow } from '../../core';
import { useAppStore } from '../../model/store';

// Rows by id, built once per row list: each row's editor finds its own row in constant time. An
// edit leaves every row in its place, so the row is looked for at its last index first and the
// index is only built after rows came, went or moved.
const rowIndexes = new WeakMap<readonly ChainRow[], Map<string, ChainRow>>();

export function rowWithId(rows: readonly ChainRow[], id: string, at: number): ChainRow | undefined {
  if (rows[at]?.id === id) return rows[at];
  let index = rowIndexes.get(rows);
  if (!index) {
    index = new Map(rows.map((row) => [row.id, row]));
    rowIndexes.set(rows, index);
  }
  return index.get(id);
}

/** The row with `id`, last seen at `at`; undefined once the row is gone. */
export function useStoredRow(id: string, at: number): ChainRow | undefined {
  return useAppStore((s) => rowWithId(s.chainRows, id, at));
}
