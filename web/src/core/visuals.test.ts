import { describe, expect, it } from 'vitest';
import { core } from './index';
import { xorshift } from '../test/seeded-random';
import { testingCore } from '../test/testing-core';
import seedDiagramEnglish from '../../../core/tests/fixtures/seed-diagram.en-US.svg?raw';
import seedDiagramChinese from '../../../core/tests/fixtures/seed-diagram.zh-CN.svg?raw';

function seedChain(locale: 'en-US' | 'zh-CN') {
  const chainRows = core.seedChainRows(locale);
  const specification = core.createChain('1', true, locale).specification;
  return { chainRows, specification, analysis: core.analyzeChain({ header: core.defaultChainHeader(), specification, chainRows }) };
}

describe('the exponential the chart draws with', () => {
  it('is Math.exp to the last bit', () => {
    const random = xorshift(31337);
    const bits = new DataView(new ArrayBuffer(8));
    const makers: Array<() => number> = [
      () => -((random() * 8 - 4) ** 2) / 2, // the curve over ±4σ
      () => -random() * 2000, // far tails, limits many σ away
      () => (random() - 0.5) * 1500, // the whole finite range and past it
      () => (random() - 0.5) * 2 ** -Math.floor(random() * 60), // near zero
      () => {
        bits.setUint32(0, Math.floor(random() * 2 ** 32));
        bits.setUint32(4, Math.floor(random() * 2 ** 32));
        return bits.getFloat64(0); // any bit pattern
      },
    ];
    const values = [0, -0, 1, -1, Infinity, -Infinity, NaN, 709.78, -745.13, -745.14, Math.LN2 / 2];
    while (values.length < 200_000) values.push(makers[values.length % makers.length]!());
    const mismatches = values.filter((x) => !Object.is(testingCore.jsExp(x), Math.exp(x)));
    expect(mismatches.slice(0, 5)).toEqual([]);
  }, 60_000);
});

describe('drawings through the module', () => {
  it.each([
    ['en-US', seedDiagramEnglish],
    ['zh-CN', seedDiagramChinese],
  ] as const)('the %s seed chain draws as the native core draws it', (locale, expected) => {
    const { chainRows, specification, analysis } = seedChain(locale);
    expect(core.renderChainDiagramMarkup(chainRows, specification, analysis, locale)).toBe(expected);
  });

  it('returns nothing for a chain without content or a chart without spread', () => {
    const { specification, analysis } = seedChain('en-US');
    expect(core.renderChainDiagramMarkup([], specification, analysis)).toBeUndefined();
    expect(core.renderDistributionChartSvg({ ...analysis, sigmaTotal: 0 }, -1, 1)).toBeUndefined();
    expect(core.buildDistributionGeometry({ ...analysis, mean: null as never }, -1, 1)).toBeNull();
  });

  it('hands the layout the panel sizes the drawing by', () => {
    const { chainRows, specification, analysis } = seedChain('en-US');
    const model = core.buildChainDiagramModel(chainRows, specification, analysis.nominalGap);
    const layout = core.layoutChainDiagram(model);
    expect(model.segments.map((s) => s.label)).toEqual(['A', 'B', 'D']);
    expect(layout).toMatchObject({ width: 520, height: 172, summaryY: 112 });
    const drawing = core.drawChainDiagram(chainRows, specification, analysis, 'en-US')!;
    expect([drawing.width, drawing.height]).toEqual([520, 172]);
    // The caption's text first, its characters beyond ASCII written as their code points.
    expect(drawing.caption.kinds[0]!.tag).toBe('text');
    const caption = String.fromCharCode(...drawing.caption.bytes).split('\0')[0];
    expect(caption).toBe('Worst-case \u0001b1;0.300 \u0001b7; RSS \u0001b1;0.134');
    expect(core.chainDiagramCaption(analysis, drawing.width, 'en-US')).toEqual({ text: 'Worst-case ±0.300 · RSS ±0.134', fontSize: 8 });
    expect(core.drawChainDiagram([], specification, analysis)).toBeUndefined();
  });

  it('writes the chart with the shortest numbers and the page gets the same geometry', () => {
    const analysis = { mean: 0, sigmaTotal: 1, cpk: 0.6667, targetCpk: 1.5 };
    const geometry = core.buildDistributionGeometry(analysis, -2, 2)!;
    expect(geometry).toMatchObject({ baseY: 124, meanX: 160, lowerX: 87, upperX: 233 });
    expect(geometry.capabilityMarkers).toMatchObject({ minus3SigmaX: 50.5, plus3SigmaX: 269.5, limitingSide: 'lower' });
    const svg = core.renderDistributionChartSvg(analysis, -2, 2, 'en-US')!;
    expect(svg).toContain(`<path d="${geometry.leftArea}" fill="#f87171"/>`);
    expect(svg).toContain('>Cpk 0.67</text>');
  });
});

describe('visuals records through the module', () => {
  const specification = { ...core.createChain('1', false).specification, lowerLimit: 5, upperLimit: 'NA' as const };
  const pair = core.normalizeChainRow({ no: 1, itemType: 'shaft-hole', holeNominal: 10, shaftNominal: 9.5, shaftHoleAlign: 'left', shaftHoleOrder: 'hole-first' });
  const rows = [pair, core.normalizeChainRow({ no: 2, nominalDim: 5 }), core.normalizeChainRow({ no: 3, nominalDim: 3, direction: -1, partCode: 'P<3>' })];

  it('hands out the model and the layout with every field, and reads them back', () => {
    const model = core.buildChainDiagramModel(rows, specification, 2.25);
    expect(model).toMatchObject({ totalSigned: 2.25, nominalTotalSigned: 2.25, nominalGap: 2.25, specLower: 5, specUpper: 'NA', isEmpty: false });
    expect(model.segments[0]).toEqual({
      id: pair.id, label: 'L1', value: 0.25, signedValue: 0.25, start: 0, end: 0.25, itemType: 'shaft-hole',
      holeNominal: 10, shaftNominal: 9.5, shaftHoleAlign: 'left', shaftHoleOrder: 'hole-first',
    });
    expect(model.segments.map((s) => [s.label, s.signedValue])).toEqual([['L1', 0.25], ['L2', 5], ['P<3>', -3]]);
    const layout = core.layoutChainDiagram(model);
    expect(layout).toMatchObject({ width: 520, height: 172, padding: { top: 12, right: 20, bottom: 64, left: 20 }, originMm: 0, summaryY: 112 });
    expect(layout.rows.map((r) => [r.rowIndex, r.sign, r.isShaftHole, r.segments.length])).toEqual([[0, 1, true, 1], [1, 1, false, 1], [2, -1, false, 1]]);
    expect(core.groupDiagramRows(model.segments)).toEqual(layout.rows);
    expect(core.segmentVisualExtent(model.segments, 0)).toEqual({ visualStart: -5, visualEnd: 5, holeCenterMm: 0 });
    expect(core.segmentVisualExtent(model.segments, 1)).toEqual({ visualStart: -0.25, visualEnd: 4.75 });
    expect(core.chainVisualEnd(model.segments)).toBe(2.25);
    expect(core.holeRadius(model.segments[0]!)).toBe(5);
    expect(core.signedSegmentLabel(model.segments[2]!)).toBe('P<3>=−3');
    expect(core.fitSegmentLabel(model.segments[0]!)).toBe('L1= Ø10/Ø9.500');
    expect([core.segmentValue(pair), core.segmentSign(rows[2]!)]).toEqual([0.25, -1]);
    expect(() => core.segmentVisualExtent(model.segments, 3)).toThrow(TypeError);
  });

  it('reads texts of rows and segments as every text crosses, a lone surrogate as U+FFFD', () => {
    const hostile = rows.map((row) => ({ ...row, partCode: `P\ud800${row.no}` }));
    const model = core.buildChainDiagramModel(hostile, specification, 2.25);
    expect(model.segments.map((s) => s.label)).toEqual(['P\ufffd1', 'P\ufffd2', 'P\ufffd3']);
    const segment = { ...model.segments[2]!, label: 'é\udc00' };
    expect(core.signedSegmentLabel(segment)).toBe('é\ufffd=−3');
  });

  it('hands out the chart helpers', () => {
    const mapping = { xMin: -4, span: 8, mean: 0, sigma: 1 };
    const markers = core.computeCapabilityMarkers(0, 1, -2, 2, 0.6667, 1.5, mapping, 87, 233)!;
    expect(markers).toMatchObject({ minus3SigmaX: 50.5, plus3SigmaX: 269.5, cpk: 0.6667, limitingSide: 'lower', targetCpk: 1.5, lowerX: 87, upperX: 233 });
    expect(core.computeCapabilityMarkers(0, 1, -2, 2, 'NA', 1.5, mapping)).toBeNull();
    const points = core.insertBreakpoints([{ value: -4, x: 14, y: 123 }, { value: 4, x: 306, y: 123 }], [0, 9], mapping);
    expect(points.map((p) => p.value)).toEqual([-4, 0, 4]);
    expect(points[1]).toEqual({ value: 0, x: 160, y: 16 });
    expect(core.areaPath(points, 124, -4, 4, 14, 306)).toBe('M 14 124 L 14 123 L 160 16 L 306 123 L 306 124 Z');
    expect(core.areaPath(points, 124, 5, 6, 14, 306)).toBeNull();
    expect([core.formatChartNumber(-2), core.formatChartNumber(0.0625), core.formatDiagramNumber(-0)]).toEqual(['-2', '0.063', '0']);
  });
});
