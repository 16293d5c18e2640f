import { describe, expect, it } from 'vitest';
import { type ColumnNeed, fitColumns } from './table-columns';

const need = (min: number, preferred: number, stretch = false): ColumnNeed => ({ min, preferred, stretch });
const rounded = (widths: number[] | undefined) => widths?.map((width) => Math.round(width * 100) / 100);

describe('fitColumns', () => {
  it.each([
    ['preferred widths that fit are kept, the rest of the width left over', [need(10, 20), need(15, 30)], 174, [20, 30]],
    ['room left over goes to the stretching columns by their preferred widths', [need(10, 20), need(10, 10, true), need(10, 30, true)], 100, [20, 20, 60]],
    ['too little room: each column gives up the same share above its minimum', [need(10, 30), need(20, 60), need(15, 15)], 75, [20, 40, 15]],
    ['a minimum above the preferred width wins', [need(25, 20), need(10, 10)], 40, [25, 10]],
    ['minimums that fit exactly', [need(100, 120), need(74, 80)], 174, [100, 74]],
  ])('%s', (_, needs, available, widths) => {
    expect(rounded(fitColumns(needs, available))).toEqual(widths);
  });

  it('gives nothing when the minimums alone are too wide', () => {
    expect(fitColumns([need(100, 100), need(80, 80)], 174)).toBeUndefined();
  });
});
