import { describe, expect, it } from 'vitest';
import { core, type AnalysisResult, type ChainRow, type ChainWorkingCopy, type Specification } from './index';
import { testingCore } from '../test/testing-core';

// The analysis crosses packed (numbers in the module's memory, laid out by its field tables);
// the test module's analyzeChainDocument takes the road of every other record, as a document.
// Both roads must give the same result for chains whose every field holds a value of its own, so
// that a field read from or written to the wrong slot, or not carried at all, cannot go
// unnoticed.

const NOW = '2026-12-14T13:13:24.123Z';

/** A small seeded generator (mulberry32), so a failing chain can be replayed. */
function seeded(seed: number) {
  let state = seed;
  return () => {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function randomChain(seed: number): ChainWorkingCopy {
  const random = seeded(seed);
  let drawn = 0;
  // Values never repeat within a chain: each carries its own step.
  const distinct = (low: number, spread: number) => low + spread * random() + ++drawn * 1e-4;
  const pick = <T>(choices: readonly T[]) => choices[Math.floor(random() * choices.length)]!;

  const chain = core.createChain('1', false, 'en-US', NOW);
  const rowCount = 1 + Math.floor(random() * 12);
  const chainRows: ChainRow[] = [];
  for (let i = 0; i < rowCount; i += 1) {
    const kind = pick(['linear', 'linear', 'pair', 'pair', 'half-pair', 'no-nominal'] as const);
    const pair = kind === 'pair' || kind === 'half-pair';
    chainRows.push(
      core.normalizeChainRow({
        id: core.newId(),
        no: i + 1,
        itemType: pair ? 'shaft-hole' : 'linear',
        nominalDim: kind === 'no-nominal' ? null : distinct(1, 20),
        dimTolerance: distinct(0.01, 0.4),
        direction: pick([1, -1, -1, -2, 0.5]),
        cp: distinct(0.8, 1.2),
        holeNominal: distinct(3, 2),
        holeTolerance: distinct(0.01, 0.2),
        holeCp: distinct(0.8, 1.2),
        shaftNominal: kind === 'half-pair' ? null : distinct(2, 2),
        shaftTolerance: distinct(0.01, 0.2),
        shaftCp: distinct(0.8, 1.2),
        shaftHoleAlign: pick(['left', 'right', 'center', undefined]),
      }),
    );
  }
  const gasket = random() < 0.5;
  const specification: Specification = {
    ...chain.specification,
    // A limit held as text crosses through the core's own reading of it.
    lowerLimit: pick([distinct(-3, 2), distinct(-3, 2), 'NA', ` ${distinct(-3, 2)} `]) as number,
    upperLimit: pick([distinct(1, 2), distinct(1, 2), 'NA'] as const),
    gasketNominalGap: distinct(1, 4),
    gasketTolerance: distinct(0.01, 0.2),
    stackUpVariation: distinct(0.01, 0.5),
    gasketMinCompressionPct: distinct(5, 10),
    gasketMaxCompressionPct: distinct(20, 20),
    objectiveType: gasket ? 'gasket-compression' : 'limits',
    targetCpk: distinct(0.3, 2),
  };
  return { header: chain.header, specification, chainRows };
}

describe('the packed analysis against the document road', () => {
  const chains = Array.from({ length: 400 }, (_, seed) => randomChain(seed + 1));
  const packed = chains.map((copy) => core.analyzeChain(copy));

  it('agrees field by field, in the same order, for every chain', () => {
    chains.forEach((copy, i) => {
      const reference = testingCore.analyzeChainDocument(copy);
      expect(packed[i], `chain of seed ${i + 1}`).toEqual(reference);
      expect(Object.keys(packed[i]!)).toEqual(Object.keys(reference));
      expect(Object.keys(packed[i]!.rowMetrics)).toEqual(copy.chainRows.map((row) => row.id));
    });
  });

  it('meets every kind of figure on the way', () => {
    const seen = (pick: (r: AnalysisResult) => boolean) => packed.filter(pick).length;
    expect(seen((r) => r.analysisOutcome === 'OK')).toBeGreaterThan(10);
    expect(seen((r) => r.analysisOutcome === 'NOT OK')).toBeGreaterThan(10);
    expect(seen((r) => typeof r.cpk === 'number')).toBeGreaterThan(10);
    expect(seen((r) => typeof r.gasketCompressionMinPct === 'number')).toBeGreaterThan(10);
    expect(seen((r) => r.resultLowerRSS !== r.resultUpperRSS)).toBeGreaterThan(10);
  });

  it('reads the working copy of a store state the same way', () => {
    const copy = chains[7]!;
    expect(core.analyzeWorkingCopy({ ...copy, isDirty: true } as never)).toEqual(packed[7]);
  });
});
