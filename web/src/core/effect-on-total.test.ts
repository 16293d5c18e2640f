import { describe, expect, it } from 'vitest';
import { core, type ChainRow } from './index';

// Each row's share of the chain's variance, as the store's analysis hands it to the page, against
// shares worked out by hand: a linear row's σ is |tolerance| / (3 × Cp); a pair's is that of half
// its hole and shaft tolerances, plus the float clearance / 3.48 of a centred pair.
const linear = (id: string, nominalDim: number | null, dimTolerance: number, cp = 1): Partial<ChainRow> => ({
  id, nominalDim, dimTolerance, cp,
});
const pair = (id: string, fields: Partial<ChainRow>): Partial<ChainRow> => ({ id, itemType: 'shaft-hole', ...fields });

function sharesOf(rows: Partial<ChainRow>[]): Record<string, number> {
  const { header, specification } = core.createChain();
  const analysis = core.analyzeChain({ header, specification, chainRows: rows.map((row) => core.normalizeChainRow(row)) });
  return Object.fromEntries(Object.entries(analysis.rowMetrics).map(([id, metrics]) => [id, metrics.effectOnTotal]));
}

describe('effectOnTotal through the module', () => {
  it.each([
    {
      name: 'linear rows: variances 0.01, 0.04 and 0.01 (Cp 2 halves σ, a negative tolerance counts as positive)',
      rows: [linear('a', 8, 0.3), { ...linear('b', 5, 0.6), direction: -1 }, linear('c', 2, -0.6, 2)],
      shares: { a: 1 / 6, b: 2 / 3, c: 1 / 6 },
    },
    {
      name: 'pairs: 0.02 for a left pair (its own Cp unused), 1/36 of float for a centred one, nothing when unpaired',
      rows: [
        pair('left', { holeNominal: 10, holeTolerance: 0.6, shaftNominal: 9.5, shaftTolerance: 0.6, shaftHoleAlign: 'left', cp: 5, holeCp: 1, shaftCp: 1 }),
        pair('float', { holeNominal: 4, holeTolerance: 0, shaftNominal: 3.42, shaftTolerance: 0, shaftHoleAlign: 'center' }),
        linear('line', 8, 0.3),
        pair('unpaired', { holeNominal: 10, holeTolerance: 0.6, shaftTolerance: 0.6 }),
        linear('no-nominal', null, 0.3),
      ],
      shares: { left: 9 / 26, float: 25 / 52, line: 9 / 52, unpaired: 0, 'no-nominal': 0 },
    },
    {
      name: 'a chain without variance: every share is 0, not NaN',
      rows: [
        linear('exact', 8, 0),
        linear('exact-cp0', 3, 0, 0),
        pair('interference', { holeNominal: 3, holeTolerance: 0, shaftNominal: 3.4, shaftTolerance: 0, shaftHoleAlign: 'center' }),
        pair('flush', { holeNominal: 10, holeTolerance: 0, shaftNominal: 9.5, shaftTolerance: 0, shaftHoleAlign: 'right' }),
      ],
      shares: { exact: 0, 'exact-cp0': 0, interference: 0, flush: 0 },
    },
    { name: 'an empty chain has no shares', rows: [], shares: {} },
  ])('$name', ({ rows, shares }) => {
    const actual = sharesOf(rows);
    expect(Object.keys(actual)).toEqual(Object.keys(shares));
    for (const [id, share] of Object.entries(shares)) {
      expect(actual[id], id).toBeCloseTo(share, 12);
    }
  });
});
