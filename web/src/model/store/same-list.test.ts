import { describe, expect, it } from 'vitest';
import { sameItems } from './same-list';

describe('same list', () => {
  const a = { id: 'a' };
  const b = { id: 'b' };
  it.each<{ first: readonly unknown[]; second: readonly unknown[]; same: boolean }>([
    { first: [], second: [], same: true },
    { first: [a, b], second: [a, b], same: true },
    { first: [a, b], second: [b, a], same: false },
    { first: [a], second: [a, b], same: false },
    { first: [a], second: [{ id: 'a' }], same: false },
    { first: [Number.NaN], second: [Number.NaN], same: true },
  ])('compares $first with $second in order and by identity', ({ first, second, same }) => {
    expect(sameItems(first, second)).toBe(same);
  });
});
