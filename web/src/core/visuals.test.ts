import { describe, expect, it } from 'vitest';
import { core } from './index';
import { xorshift } from '../test/seeded-random';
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
    const mismatches = values.filter((x) => !Object.is(core.jsExp(x), Math.exp(x)));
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
    const shown = core.renderChainDiagramSvg({ chainRows, specification, analysis, width: 1040, height: 344 });
    expect(shown).toMatch(/^<svg xmlns="http:\/\/www.w3.org\/2000\/svg" viewBox="0 0 520 172" width="1040" height="344"/);
  });

  it('writes the chart with the shortest numbers and the page gets the same geometry', () => {
    const analysis = { mean: 0, sigmaTotal: 1, cpk: 0.6667, targetCpk: 1.5 };
    const geometry = core.buildDistributionGeometry(analysis, -2, 2)!;
    expect(geometry).toMatchObject({ baseY: 124, meanX: 160, lowerX: 87, upperX: 233 });
    expect(geometry.capabilityMarkers).toMatchObject({ minus3SigmaX: 50.5, plus3SigmaX: 269.5, limitingSide: 'lower' });
    const svg = core.renderDistributionChartSvg(analysis, -2, 2, 'en-US')!;
    expect(svg).toContain(`<path d="${geometry.leftArea}" fill="#f87171"/>`);
    expect(core.capabilityMarkersSvg(geometry.capabilityMarkers!, geometry.baseY)).toContain('>Cpk 0.67</text>');
  });
});
