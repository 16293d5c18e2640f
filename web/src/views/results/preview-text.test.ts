import { describe, expect, it } from 'vitest';
import { core, type ChainRow } from '../../core';
import { formatPreviewNumber, isListedRow, previewRowDetail, previewRowMetrics, previewRowTitle } from './preview-text';

const row = (fields: Partial<ChainRow>): ChainRow => core.normalizeChainRow({ id: 'r', ...fields });

describe('formatPreviewNumber', () => {
  it.each([
    [-0.25, 4, '-0.2500'],
    [-0.00001, 4, '-0.0000'],
    [-0, 4, '0.0000'],
    [2, 4, '2.0000'],
    [0.125, 2, '0.13'],
    [1.005, 2, '1.00'],
    ['NA', 2, 'NA'],
    [null, 4, 'NA'],
    [undefined, 4, 'NA'],
    [Infinity, 6, 'NA'],
  ])('%s with %i decimals reads %s', (value, digits, text) => {
    expect(formatPreviewNumber(value, digits)).toBe(text);
  });
});

describe('the item list', () => {
  it.each([
    ['a row with only a description', { description: 'Housing' }, false],
    ['a new empty row', {}, false],
    ['a linear row that kept a shaft part code', { shaftPartCode: 'd' }, true],
    ['a nominal of 0', { nominalDim: 0 }, true],
    ['a blank part code', { partCode: ' ' }, true],
    ['a pair row with only a hole nominal', { itemType: 'shaft-hole', holeNominal: 3.4 }, true],
  ] as const)('lists %s: %s', (_, fields, listed) => {
    expect(isListedRow(row(fields as Partial<ChainRow>))).toBe(listed);
  });

  const housing = row({ partCode: 'A', description: 'Housing', nominalDim: 8, dimTolerance: 0.2, cp: 1 });
  const shaftOnly = row({ itemType: 'shaft-hole', shaftPartCode: 'd' });
  const pair = {
    ...row({
      itemType: 'shaft-hole', partCode: 'D', description: 'Bore', shaftDescription: 'Pin',
      holeNominal: 3.4, holeTolerance: 0.05, shaftNominal: 3, shaftTolerance: -0.05, holeCp: 1.33,
    }),
    shaftCp: null,
  };
  const blank = row({ nominalDim: -1.5 });

  it.each([
    ['en-US', housing, 'A · Housing', 'Linear Dimension · Nominal=8.0000 · Tolerance ±0.2000 · Cp=1.0000'],
    ['zh-CN', housing, 'A · Housing', '普通线性尺寸 · 名义尺寸=8.0000 · 尺寸公差 ±0.2000 · Cp=1.0000'],
    ['en-US', blank, '— · Unnamed', 'Linear Dimension · Nominal=-1.5000 · Tolerance ±NA · Cp=1.0000'],
    [
      'en-US', shaftOnly, 'Hole：Hole · Shaft：d',
      'Hole=NA ±NA Cp=1.0000 · Shaft=NA ±NA Cp=1.0000 · Unpaired, excluded from calculation',
    ],
    ['zh-CN', shaftOnly, '孔：孔 · 轴：d', '孔=NA ±NA Cp=1.0000 · 轴=NA ±NA Cp=1.0000 · 未成对，不参与计算'],
    ['en-US', pair, 'Hole：D Bore · Shaft：Pin', 'Hole=3.4000 ±0.0500 Cp=1.3300 · Shaft=3.0000 ±-0.0500 Cp=NA'],
  ] as const)('in %s titles %s', (locale, item, title, detail) => {
    expect(previewRowTitle(item, locale)).toBe(title);
    expect(previewRowDetail(item, locale)).toBe(detail);
  });

  it('writes the metrics line with 4 and 6 decimals, infinite ones as NA', () => {
    expect(previewRowMetrics(0, 0, 'en-US')).toBe('σ=0.0000 · Variance=0.000000');
    expect(previewRowMetrics(0.0666667, 0.00444444, 'zh-CN')).toBe('σ=0.0667 · 方差=0.004444');
    expect(previewRowMetrics(Infinity, Infinity, 'en-US')).toBe('σ=NA · Variance=NA');
  });

  it('does not fail on texts and numbers of the wrong type from web storage', () => {
    const odd = { ...housing, partCode: 7, description: null, nominalDim: '8' } as unknown as ChainRow;
    expect(previewRowTitle(odd, 'en-US')).toBe('7 · Unnamed');
    expect(previewRowDetail(odd, 'en-US')).toContain('Nominal=8.0000');
  });
});
