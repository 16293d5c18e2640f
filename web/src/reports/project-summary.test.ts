import { describe, expect, it } from 'vitest';
import { countOutcomes, isCenteredSummaryKey, summaryColumns, summaryHeadLabels, summaryTableBody } from './project-summary';
import type { SummaryRow } from './report-core';

const row = (outcome: string, chainLabel = 'ID 1'): SummaryRow => ({
  chainId: chainLabel, chainLabel, description: '—', axis: 'Z', nominalGap: '-0.3000', worstCaseTolerance: '±0.3000',
  rssTolerance: '±0.1344', specLower: '-1.0000', specUpper: '1.0000', cp: '2.48', cpk: '1.74', targetCpk: '1.50', outcome,
});

describe('project summary columns', () => {
  it.each([
    ['en-US', ['Tolerance Chain', 'Axis', 'Description', 'Nominal Result (μ)', 'Worst-case Tolerance', 'RSS Tolerance', 'LSL', 'USL', 'Cp', 'Cpk', 'Target Cpk', 'Conclusion']],
    ['zh-CN', ['公差链', '轴向', '描述', '名义结果 (μ)', '极值公差', 'RSS 公差', '规格下限', '规格上限', 'Cp', 'Cpk', '目标 Cpk', '结论']],
    ['zh', ['公差链', '轴向', '描述', '名义结果 (μ)', '极值公差', 'RSS 公差', '规格下限', '规格上限', 'Cp', 'Cpk', '目标 Cpk', '结论']],
  ])('%s', (locale, labels) => {
    expect(summaryHeadLabels(locale)).toEqual(labels);
  });

  it('centres every column but the label and the description', () => {
    expect(summaryColumns('en-US').filter((c) => !isCenteredSummaryKey(c.key)).map((c) => c.key)).toEqual(['chainLabel', 'description']);
    expect(isCenteredSummaryKey('chainId')).toBe(false);
  });

  it('body texts in column order without the chain id', () => {
    expect(summaryTableBody([row('NOK')], 'en-US')).toEqual([
      ['ID 1', 'Z', '—', '-0.3000', '±0.3000', '±0.1344', '-1.0000', '1.0000', '2.48', '1.74', '1.50', 'NOK'],
    ]);
  });

  it('counts OK, NOK and everything else as NA', () => {
    expect(countOutcomes([row('OK'), row('OK'), row('NOK')])).toEqual({ OK: 2, NOK: 1, NA: 0 });
    expect(countOutcomes([row('NA'), row('')])).toEqual({ OK: 0, NOK: 0, NA: 2 });
    expect(countOutcomes([])).toEqual({ OK: 0, NOK: 0, NA: 0 });
  });
});
