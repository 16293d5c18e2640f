import { describe, expect, it } from 'vitest';
import { core } from './index';
import { xorshift } from '../test/seeded-random';
import { testingCore } from '../test/testing-core';
import texts from './fixtures/i18n-texts.json';

function randomDoubles(count: number): number[] {
  const random = xorshift(20240501);
  const bits = new DataView(new ArrayBuffer(8));
  const sign = () => (random() < 0.5 ? -1 : 1);
  const makers: Array<() => number> = [
    () => sign() * random() * 10 ** Math.floor(random() * 12 - 4), // ordinary magnitudes
    () => sign() * Math.floor(random() * 8000) / 8, // exact ties k/8
    () => sign() * Math.floor(random() * 2 ** 20) / 2 ** Math.floor(random() * 20), // dyadic
    () => sign() * Math.round(random() * 1e6) / 1e4, // four-decimal inputs as the page types them
    () => sign() * random() * 10 ** Math.floor(random() * 40 - 340), // tiny, subnormal
    () => sign() * random() * 10 ** Math.floor(random() * 300 + 8), // huge, round the 1e21 edge
    () => {
      bits.setUint32(0, Math.floor(random() * 2 ** 32));
      bits.setUint32(4, Math.floor(random() * 2 ** 32));
      return bits.getFloat64(0); // any bit pattern, NaN and the infinities included
    },
  ];
  const values = [0, -0, 1e21, -1e21, 1e-7, 5e-324, Number.MAX_VALUE, Infinity, -Infinity, NaN];
  while (values.length < count) values.push(makers[values.length % makers.length]!());
  return values;
}

// Over a hundred thousand values: slow machines get a generous limit, this is no timing check.
const LIMIT_MS = 60_000;

describe('number text agrees with the JavaScript engine', () => {
  const values = randomDoubles(120_000);

  it('jsNumberText(x) is String(x)', () => {
    const mismatches = values.filter((x) => testingCore.jsNumberText(x) !== String(x));
    expect(mismatches.slice(0, 5).map((x) => [x, testingCore.jsNumberText(x)])).toEqual([]);
  }, LIMIT_MS);

  it('jsFixedText(x, d) is x.toFixed(d)', () => {
    const random = xorshift(7);
    const mismatches: Array<[number, number, string]> = [];
    values.forEach((x, i) => {
      const digits = i % 50 === 0 ? Math.floor(random() * 101) : Math.floor(random() * 9);
      const text = testingCore.jsFixedText(x, digits);
      if (text !== x.toFixed(digits)) mismatches.push([x, digits, text]);
    });
    expect(mismatches.slice(0, 5)).toEqual([]);
  }, LIMIT_MS);
});

describe('dictionaries and report vocabulary', () => {
  const locales = ['en-US', 'zh-CN'] as const;

  it.each(locales)('%s dictionary holds exactly the expected keys, texts and order', (locale) => {
    const expected: Record<string, string> = texts.dictionaries[locale];
    const actual = core.dictionaries[locale];
    expect(Object.keys(actual)).toEqual(Object.keys(expected));
    expect(actual).toEqual(expected);
    for (const [key, text] of Object.entries(expected)) {
      expect(core.translate(locale, key), key).toBe(text);
    }
  });

  it.each(locales)('%s report strings hold the expected fields in order', (locale) => {
    const expected: Record<string, string> = texts.reportStrings[locale];
    const actual = core.getReportStrings(locale);
    expect(Object.keys(actual)).toEqual(Object.keys(expected));
    expect(actual).toEqual(expected);
  });

  it('translate takes number params as String() writes them and never throws on odd input', () => {
    expect(core.translate('zh-CN', 'chart.cpk', { value: 1.5 })).toBe('Cpk 1.5');
    expect(core.translate('de-DE', 'chart.targetCpk', { value: '1.33' })).toBe('Target Cpk 1.33');
    expect(core.translate('en-US', 'no.such.key', { value: 1 })).toBe('no.such.key');
    expect(core.translate('en-US', 'update.upToDate', {})).toBe('You are up to date ({version}).');
  });
});

describe('formatters through the module', () => {
  it.each([
    [2, undefined, '2.0000'],
    [' 3.5 ', undefined, '3.5000'],
    [0.125, 2, '0.13'],
    [1.005, 2, '1.00'],
    [-0.00001, undefined, '-0.0000'],
    ['NA', undefined, 'NA'],
    [null, undefined, 'NA'],
    [undefined, 3, 'NA'],
    [NaN, 2, 'NA'],
  ] as const)('formatReportNumber(%j, %j) is %s', (value, digits, expected) => {
    expect(core.formatReportNumber(value, digits)).toBe(expected);
  });

  it('rejects digits outside 0 to 100 with a TypeError', () => {
    expect(() => core.formatReportNumber(1, 101)).toThrow(TypeError);
    expect(() => core.formatTolerance(1, -1)).toThrow(TypeError);
    expect(core.formatTolerance(-0.2)).toBe('±0.2000');
  });

  it('pair lists come back as plain lists and records', () => {
    expect(
      core.specificationPairs(
        { ...core.createChain().specification, lowerLimit: 'NA', targetCpk: null },
        'en-US',
      ),
    ).toEqual([
      ['Target Mode', 'Limits'],
      ['LSL', 'NA'],
      ['USL', '1.0000'],
      ['Target Cpk', 'NA'],
    ]);
    expect(core.capabilityPairs({ cp: 1.2, cpk: 'NA', targetCpk: 1.5 } as never, 'zh')).toEqual([
      { label: 'Cp', value: '1.20', hint: core.cpFormulaHint },
      { label: 'Cpk', value: 'NA', hint: core.cpkFormulaHint },
      { label: '目标 Cpk', value: '1.50' },
    ]);
    expect(core.outcomeTextColor(core.outcomeLabel('NOT OK'))).toEqual(core.nokTextColor);
    expect(() => core.capabilityPairs(null as never)).toThrow(TypeError);
  });
});
