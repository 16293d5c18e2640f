import { describe, expect, it } from 'vitest';
import { withoutDeepValues } from './without-deep-values';

/** A list nested `depth` levels deep around `inner`. */
function nested(depth: number, inner: unknown = 'x'): unknown {
  let value = inner;
  for (let i = 0; i < depth; i += 1) value = [value];
  return value;
}

describe('a value read from outside, bounded in nesting', () => {
  it.each([
    ['a text', 'text', 'text'],
    ['a list within the bound', nested(3), nested(3)],
    ['a list one level too deep', nested(4), nested(3, null)],
    ['an object too deep beside members kept', { a: 1, b: { c: { d: { e: [] } } }, f: [2] }, { a: 1, b: { c: { d: null } }, f: [2] }],
    ['a list of records, one too deep', [{ id: 'r', x: [[1]] }, { id: 's' }], [{ id: 'r', x: [null] }, { id: 's' }]],
  ])('%s', (_name, value, expected) => {
    expect(withoutDeepValues(value, 3)).toEqual(expected);
  });

  it('keeps a value within the bound as it is and leaves a cut one unchanged', () => {
    const within = JSON.parse('{"chains": [{"chainRows": [{"id": "r", "no": 1}]}]}') as unknown;
    expect(withoutDeepValues(within, 5)).toBe(within);
    const deep = JSON.parse('{"kept": [1], "__proto__": {"polluted": true}, "cut": [[[[1]]]]}') as Record<string, unknown>;
    const text = JSON.stringify(deep);
    const bounded = withoutDeepValues(deep, 3) as Record<string, unknown>;
    expect(JSON.stringify(deep)).toBe(text);
    expect(bounded.kept).toBe(deep.kept);
    expect(Object.keys(bounded)).toEqual(['kept', '__proto__', 'cut']);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    expect(bounded.cut).toEqual([[null]]);
  });
});
