import { describe, expect, it, vi } from 'vitest';
import { core } from '../core';
import { capabilityTableRows, outcomeTableColumnWidths, outcomeTableHeight, outcomeTableRows, specRangeText } from './analysis-section';
import { seedChain, testDocument } from './report-test-kit';

// Documents carry the report fonts; a loaded machine lays them out slowly.
vi.setConfig({ testTimeout: 30_000 });

describe('outcome table', () => {
  it('columns of 52 and 31 in each half', () => {
    expect(outcomeTableColumnWidths()).toEqual({ label: 52, value: 31 });
  });

  it.each([
    [3, 38.955],
    [6, 63.10875],
  ])('a table of %d rows is given %d mm', async (rows, height) => {
    expect(outcomeTableHeight(await testDocument(), rows)).toBeCloseTo(height, 9);
  });

  it('pairs the summary with the capability rows, empty where a list has ended', () => {
    const copy = core.chainWorkingCopy(seedChain());
    const gasket = { ...copy.specification, objectiveType: 'gasket-compression' as const };
    const analysis = core.analyzeChain({ ...copy, specification: gasket });
    const summary = core.outcomeSummaryPairs(analysis, gasket, 'en-US', { plainLabels: true });
    const rows = outcomeTableRows(summary, capabilityTableRows(analysis, 'en-US'));
    expect(rows.map((row) => [row[0], row[2]])).toEqual([
      ['Nominal Result', 'Target Cpk'],
      ['Worst-case Tolerance', 'Cp'],
      ['RSS Statistical Tolerance (σ total)', 'Cpk'],
      ['Compression % (Min)', ''],
      ['Compression % (Median)', ''],
      ['Compression % (Max)', ''],
    ]);
    expect(rows[5]![3]).toBe('');
  });

  it('capability values with 2 decimals or NA, no formula hints', () => {
    const analysis = core.analyzeChain(core.chainWorkingCopy(seedChain()));
    expect(capabilityTableRows(analysis, 'zh-CN')).toEqual([['目标 Cpk', '1.50'], ['Cp', '2.48'], ['Cpk', '1.74']]);
    expect(capabilityTableRows({ ...analysis, cp: 'NA', cpk: 'NA' }, 'en-US').map(([, value]) => value)).toEqual(['1.50', 'NA', 'NA']);
  });

  it('spec range line', () => {
    const spec = core.chainWorkingCopy(seedChain()).specification;
    expect(specRangeText(spec, 'en-US')).toBe('Spec：-1.0000 ~ 1.0000');
    expect(specRangeText({ ...spec, lowerLimit: 'NA' }, 'zh-CN')).toBe('规格：NA ~ 1.0000');
  });
});
