// How the chain table fits the width of its pane. From about 620 px every row is one line (a
// pair two) with every column; below that each row is laid out on two lines (a pair on four):
// what the row is on the first, its numbers on the second. The fixed columns keep their widths,
// the number columns keep room for their values, and Part and Description give way first.
import { createContext, useContext } from 'react';

/**
 * Widths in pixels of the eleven columns of the one-line table. A pair's swap button has a column
 * of its own before the part codes; a linear row's part code spans both.
 */
interface LineColumns {
  handle: number;
  no: number;
  type: number;
  swap: number;
  part: number;
  description: number;
  direction: number;
  nominal: number;
  tolerance: number;
  cp: number;
  remove: number;
}

export type ChainTableLayout = { kind: 'line'; columns: LineColumns } | { kind: 'stacked' };

const fixed = { handle: 28, no: 44, type: 56, direction: 28, cp: 56, remove: 32 } as const;
const fixedWidth = Object.values(fixed).reduce((sum, width) => sum + width, 0);

// Room for "-123.4567" in a nominal, and for "±" and "0.0125" in a tolerance.
const nominalMin = 72;
const toleranceMin = 88;
// The swap button (24 px) and 2 px after it.
const swapColumn = 26;
// Swap and part columns together: beside the swap button a pair's part cell holds the member tag
// (36 px), 4 px, a part code field of 72 px (eight characters such as "CVR-2001" at 12 px) and 4 px.
const partMin = swapColumn + 36 + 4 + 72 + 4;
const descriptionMin = 72;

/** The narrowest table that shows every column on one line. */
const lineLayoutMinWidth = fixedWidth + nominalMin + toleranceMin + partMin + descriptionMin;

/** Below this width even the two-line rows are cut, and the pane scrolls sideways instead. */
export const stackedMinWidth = 280;

/** Handle and delete columns beside the two-line rows. */
export const stackedSideColumns = { handle: fixed.handle, remove: fixed.remove } as const;

/**
 * The layout of a table `width` pixels wide. On one line the number columns take their shares of
 * the width (11 % and 16 %) but never less than their values need, and Part and Description share
 * what is left, 16 to 27, the part code keeping the room a pair needs.
 */
export function chainTableLayout(width: number): ChainTableLayout {
  if (width < lineLayoutMinWidth) return { kind: 'stacked' };
  const nominal = Math.max(Math.round(width * 0.11), nominalMin);
  const tolerance = Math.max(Math.round(width * 0.16), toleranceMin);
  const free = width - fixedWidth - nominal - tolerance;
  const part = Math.max(Math.round((free * 16) / 43), partMin);
  return { kind: 'line', columns: { ...fixed, swap: swapColumn, part: part - swapColumn, description: free - part, nominal, tolerance } };
}

/** The layout before the pane is measured: the one a wide window gets. */
export const initialTableLayout = chainTableLayout(1000);

const TableLayoutContext = createContext<ChainTableLayout['kind']>(initialTableLayout.kind);
export const TableLayoutProvider = TableLayoutContext.Provider;

/** Whether the rows around are laid out on one line or on two. */
export function useTableLayoutKind(): ChainTableLayout['kind'] {
  return useContext(TableLayoutContext);
}

/** The two grids of a two-line row: what it is, then its numbers. Every row uses the same two. */
export const stackedGrids = {
  identity: 'grid grid-cols-[44px_56px_minmax(0,16fr)_minmax(0,27fr)] items-center gap-x-1',
  values: 'grid grid-cols-[28px_minmax(0,1fr)_minmax(0,1.2fr)_48px] items-center gap-x-1',
} as const;
