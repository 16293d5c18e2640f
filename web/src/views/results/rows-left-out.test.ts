import { describe, expect, it } from 'vitest';
import { core, type ChainRow } from '../../core';
import { testingCore } from '../../test/testing-core';
import { isLeftOutOfSums, rowsLeftOutOfSums } from './rows-left-out';

// Every tolerance 1: a row the engine sums adds to the worst case, a row it leaves out adds 0.
const cases: [string, Partial<ChainRow>][] = [
  ['a linear row with a nominal', { nominalDim: 8 }],
  ['a linear row with a nominal of 0', { nominalDim: 0 }],
  ['a linear row without a nominal', { nominalDim: null }],
  ['a new empty row', {}],
  ['a pair with both nominals', { itemType: 'shaft-hole', holeNominal: 3.4, shaftNominal: 3 }],
  ['a pair without a shaft nominal', { itemType: 'shaft-hole', holeNominal: 3.4, shaftNominal: null }],
  ['a pair without a hole nominal', { itemType: 'shaft-hole', holeNominal: null, shaftNominal: 3 }],
  ['a pair without nominals but with a linear nominal left over', { itemType: 'shaft-hole', nominalDim: 8 }],
];

describe('rows left out of the sums', () => {
  it.each(cases)('%s: as the engine sums it', (_name, fields) => {
    const row = core.normalizeChainRow({ dimTolerance: 1, holeTolerance: 1, shaftTolerance: 1, ...fields });
    expect(isLeftOutOfSums(row)).toBe(testingCore.rowWorstCase(row) === 0);
  });

  it('counts them over a chain', () => {
    const rows = cases.map(([, fields]) => core.normalizeChainRow(fields));
    expect(rowsLeftOutOfSums(rows)).toBe(5);
  });
});
