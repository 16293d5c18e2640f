import { describe, expect, it } from 'vitest';
import type { ChainRow } from '../../core';
import { dropMove } from './chain-table';

const rows = ['a', 'b', 'c'].map((id) => ({ id }) as ChainRow);

describe('dropMove', () => {
  it.each([
    { name: 'the first row onto the last', active: 'a', over: 'c', move: [0, 2] },
    { name: 'the last row onto the first', active: 'c', over: 'a', move: [2, 0] },
    { name: 'no target', active: 'a', over: undefined, move: undefined },
    { name: 'onto itself', active: 'b', over: 'b', move: undefined },
    { name: 'a row that is gone', active: 'x', over: 'a', move: undefined },
    { name: 'a target that is gone', active: 'a', over: 'x', move: undefined },
  ])('$name', ({ active, over, move }) => {
    expect(dropMove(rows, active, over)).toEqual(move);
  });
});
