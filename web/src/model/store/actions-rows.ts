// Edits of the active chain: header, specification and rows. Each goes through the edit path.
import type { ChainRow } from '../../core';
import { withText } from '../unreadable-texts';
import type { ActionContext } from './context';
import { editWorkingCopy, workingCopyOf } from './working-copy';
import type { RowActions } from './types';

function isIndexOf(list: readonly unknown[], index: number): boolean {
  return Number.isInteger(index) && index >= 0 && index < list.length;
}

/** The rows with the one at `from` moved to `to`, numbered from 1 in their new order. */
function movedRows(rows: readonly ChainRow[], from: number, to: number): ChainRow[] {
  const moved = rows.slice();
  const [row] = moved.splice(from, 1);
  moved.splice(to, 0, row as ChainRow);
  // Rows already carrying their new number stay the same objects.
  return moved.map((r, i) => (r.no === i + 1 ? r : { ...r, no: i + 1 }));
}

export function createRowActions({ set, get, deps }: ActionContext): RowActions {
  return {
    setHeader: (patch) =>
      set((s) => editWorkingCopy(s, { header: { ...s.header, ...patch } }, deps)),

    setSpecification: (patch) =>
      set((s) => editWorkingCopy(s, { specification: { ...s.specification, ...patch } }, deps)),

    updateChainRow: (rowId, patch) =>
      set((s) => {
        const chainRows = s.chainRows.map((row) => (row.id === rowId ? { ...row, ...patch } : row));
        return editWorkingCopy(s, { chainRows }, deps);
      }),

    addChainRow: () =>
      set((s) => {
        // The core's row defaults: a new id, "linear", every value at its default.
        const row = deps.core.normalizeChainRow({ no: s.chainRows.length + 1 });
        return editWorkingCopy(s, { chainRows: [...s.chainRows, row] }, deps);
      }),

    removeChainRow: (rowId) =>
      set((s) => editWorkingCopy(s, { chainRows: s.chainRows.filter((r) => r.id !== rowId) }, deps)),

    reorderChainRows: (fromIndex, toIndex) =>
      set((s) => {
        // Equal or out-of-range indexes leave the very same state: nobody is notified.
        if (fromIndex === toIndex) return s;
        if (!isIndexOf(s.chainRows, fromIndex) || !isIndexOf(s.chainRows, toIndex)) return s;
        return editWorkingCopy(s, { chainRows: movedRows(s.chainRows, fromIndex, toIndex) }, deps);
      }),

    setUnreadableText: (place, text) => {
      // Asked on every keystroke of a number field: nothing is set (or stored) when nothing changes.
      const s = get();
      const unreadableTexts = withText(s.unreadableTexts, s.activeChainId, place, text, workingCopyOf(s));
      if (unreadableTexts !== s.unreadableTexts) set({ unreadableTexts });
    },
  };
}
