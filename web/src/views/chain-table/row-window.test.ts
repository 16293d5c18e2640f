import { describe, expect, it } from 'vitest';
import { mountedIndexes, rowSlots } from './row-window';

const ids = ['a', 'b', 'c', 'd', 'e'];
const item = (index: number) => ({ index, start: 100 + index * 10, end: 110 + index * 10 });

describe('the row window', () => {
  it.each([
    ['nothing windowed: every row', [], [['row', 'a'], ['row', 'b'], ['row', 'c'], ['row', 'd'], ['row', 'e']]],
    ['the middle: gaps on both sides', [2, 3], [['gap', 20], ['row', 'c'], ['row', 'd'], ['gap', 10]]],
    ['a pinned row far above: a gap between', [0, 3, 4], [['row', 'a'], ['gap', 20], ['row', 'd'], ['row', 'e']]],
  ])('%s', (_, indexes, expected) => {
    const slots = rowSlots(ids, (indexes as number[]).map(item), 50, 100);
    expect(slots.map((slot) => (slot.kind === 'row' ? ['row', slot.id] : ['gap', slot.height]))).toEqual(expected);
  });

  it('mounts the pinned rows with their neighbours, in order and within the chain', () => {
    const range = { startIndex: 10, endIndex: 12, overscan: 1, count: 20 };
    expect(mountedIndexes(range, [])).toEqual([9, 10, 11, 12, 13]);
    expect(mountedIndexes(range, [0, 19])).toEqual([0, 1, 9, 10, 11, 12, 13, 18, 19]);
  });
});
