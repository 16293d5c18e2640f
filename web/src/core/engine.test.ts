import { describe, expect, it } from 'vitest';
import { core, type ChainRow, type ChainWorkingCopy } from './index';

// Rows and working copies as the core makes them, with the fields of each case over them.
function row(patch: Partial<ChainRow>): ChainRow {
  return core.normalizeChainRow(patch);
}

function workingCopy(chainRows: ChainRow[], spec: Partial<ChainWorkingCopy['specification']> = {}) {
  const chain = core.createChain();
  return { header: chain.header, specification: { ...chain.specification, ...spec }, chainRows };
}

const seedRows = () => [
  row({ id: 'a', nominalDim: 8, dimTolerance: 0.2, direction: 1 }),
  row({ id: 'b', nominalDim: 8.3, dimTolerance: 0.05, direction: -1 }),
  row({
    id: 'c',
    itemType: 'shaft-hole',
    holeNominal: 3.4,
    holeTolerance: 0.05,
    shaftNominal: 3,
    shaftTolerance: 0.05,
    shaftHoleAlign: 'center',
    shaftHoleOrder: 'hole-first',
  }),
];

describe('analyzeChain through the module', () => {
  it('gives the seed chain figures to the last bit, in field order', () => {
    const r = core.analyzeChain(workingCopy(seedRows()));
    expect(Object.keys(r)).toEqual([
      'worstCaseTolerance', 'rssTolerance', 'rowMetrics', 'nominalGap', 'analysisOutcome',
      'gasketCompressionWorstPct', 'gasketCompressionStatPct', 'gasketCompressionMinPct',
      'gasketCompressionMidPct', 'gasketCompressionMaxPct', 'sigmaTotal', 'mean', 'cp', 'cpk',
      'targetCpk', 'resultLowerWC', 'resultUpperWC', 'resultLowerRSS1Sigma',
      'resultUpperRSS1Sigma', 'resultLowerRSS', 'resultUpperRSS',
    ]);
    expect(r.worstCaseTolerance).toBe(0.30000000000000004);
    expect(r.rssTolerance).toBe(0.13443547159605138);
    expect(r.nominalGap).toBe(-0.3000000000000007);
    expect(r.cp).toBe(2.479504325576554);
    expect(r.cpk).toBe(1.735653027903586);
    expect(r.analysisOutcome).toBe('OK');
    expect(r.resultUpperWC).toBe(-6.661338147750939e-16);
    expect(r.gasketCompressionMidPct).toBe('NA');
    expect(Object.keys(r.rowMetrics)).toEqual(['a', 'b', 'c']);
    expect(r.rowMetrics.c!.variance).toBe(0.013350673801030515);
  });

  it('delivers an infinite sigma as Infinity and NA figures as the text NA', () => {
    const r = core.analyzeChain(workingCopy([row({ nominalDim: 8, dimTolerance: 0.2, cp: 0 })]));
    expect(r.sigmaTotal).toBe(Infinity);
    expect(r.resultLowerRSS).toBe(-Infinity);
    expect(r.cp).toBe('NA');
    expect(r.cpk).toBe('NA');
    expect(r.analysisOutcome).toBe('NOT OK');
  });

  it('carries Infinity inside records both ways', () => {
    const infinite = row({ nominalDim: 8, dimTolerance: 0.2, cp: 0 });
    expect(core.rowMetricsOf(infinite, Infinity)).toEqual({ variance: Infinity, stdDeviation: Infinity, effectOnTotal: NaN });
    expect(core.computeCpk(-1, 1, 0, Infinity)).toBe('NA');
  });

  it('reads values of the wrong type as missing instead of failing', () => {
    // Past the normaliser, which would read the text as the number.
    const odd = { ...row({ dimTolerance: 0.2 }), nominalDim: '8' as unknown as number };
    const r = core.analyzeChain(workingCopy([odd], { targetCpk: 'high' as unknown as number }));
    expect(r.nominalGap).toBe(0);
    expect(r.worstCaseTolerance).toBe(0);
    expect(r.targetCpk).toBe(1.5);
  });

  it.each([null, 5, 'chain', [], undefined])('throws a TypeError for %j and stays usable', (bad) => {
    expect(() => core.analyzeChain(bad as unknown as ChainWorkingCopy)).toThrow(TypeError);
    expect(core.analyzeChain(workingCopy(seedRows())).worstCaseTolerance).toBe(0.30000000000000004);
  });

  it('survives many rejected calls without wearing the module out', () => {
    for (let i = 0; i < 20_000; i += 1) {
      expect(() => core.rowWorstCase(null as unknown as ChainRow)).toThrow(TypeError);
    }
    expect(core.rowWorstCase(row({ nominalDim: 1, dimTolerance: -0.3 }))).toBe(0.3);
  });

  it('exports the pair helpers with their defaults', () => {
    expect(core.gasketSpecLimits(2, 10, 30, 0.1)).toEqual({ lower: 1.3299999999999998, upper: 1.8900000000000001 });
    expect(core.gasketSpecLimits(2, null, 30)).toEqual({ lower: 1.4, upper: 'NA' });
    expect(core.getShaftHoleAlign(row({}))).toBe('right');
    const geometry = core.holeShaftDiagramGeometry({
      start: 10, end: 10.2, shaftHoleAlign: 'left', shaftHoleOrder: 'hole-first', holeNominal: 3.4, shaftNominal: 3,
    });
    expect(geometry.diagramShiftMm).toBe(-0.1999999999999993);
    expect(core.holeShaftArrowSegments(geometry)).toEqual([{ fromMm: 10, toMm: geometry.secondRowCenterMm, hasArrowhead: true }]);
    expect(core.shaftHoleAlignPatch('left')).toEqual({ shaftHoleAlign: 'left' });
  });
});
