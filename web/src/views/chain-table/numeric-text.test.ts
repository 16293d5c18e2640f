import { describe, expect, it } from 'vitest';
import { numberToText, textToNumber, withoutLeadingMinus } from './numeric-text';

describe('textToNumber', () => {
  it.each([
    ['', null],
    ['   ', null],
    [' 8.3 ', 8.3],
    ['1.', 1],
    ['.5', 0.5],
    ['-.5e1', -5],
    ['+2', 2],
    ['1e-3', 0.001],
    ['1E+3', 1000],
    ['-0', -0],
    ['0x10', 16],
    ['0XfF', 255],
    ['0o17', 15],
    ['0b101', 5],
    ['-', null],
    ['.', null],
    ['e3', null],
    ['1e', null],
    ['1,5', null],
    ['1_000', null],
    ['Infinity', null],
    ['1e400', null],
    ['-0x10', null],
    ['0x', null],
    ['0b102', null],
    ['1.2.3', null],
    ['abc', null],
  ])('%j reads as %s', (text, expected) => {
    expect(textToNumber(text)).toBe(expected);
  });
});

describe('numberToText', () => {
  it.each([
    [null, ''],
    [Number.NaN, ''],
    [Number.POSITIVE_INFINITY, ''],
    [0, '0'],
    [-0, '0'],
    [1.5, '1.5'],
    [0.1 + 0.2, '0.30000000000000004'],
    [-8.3, '-8.3'],
    [1e-6, '0.000001'],
    [1e-7, '1e-7'],
    [123456789012345680000, '123456789012345680000'],
    [1e21, '1e+21'],
    [-2.5e-8, '-2.5e-8'],
  ])('%s is shown as %j', (value, expected) => {
    expect(numberToText(value)).toBe(expected);
  });

  it('gives back text that reads as the same number', () => {
    for (const value of [0.1, 1 / 3, 5e-324, 1.7976931348623157e308, 1e-7, 2 ** 53 + 2]) {
      expect(textToNumber(numberToText(value))).toBe(value);
    }
  });

  it('shows a value of the wrong kind from a hand-made file as empty', () => {
    expect(numberToText('8' as unknown as number)).toBe('');
  });
});

describe('withoutLeadingMinus', () => {
  it.each([
    ['-', ''],
    ['-0.5', '0.5'],
    ['--5', '5'],
    [' -5', ' 5'],
    ['1e-3', '1e-3'],
    ['-1e-3', '1e-3'],
    ['5-', '5-'],
  ])('%j keeps %j', (text, expected) => {
    expect(withoutLeadingMinus(text)).toBe(expected);
  });
});
