import { describe, expect, it, vi } from 'vitest';
import { core, type ChainRow } from '../core';
import { buildChainInputRows, chainInputTableHead, drawChainInputTable } from './chain-input-table';
import { chainReportData, recordTexts, testDocument } from './report-test-kit';

// The drawn table's document carries the report fonts; a loaded machine lays it out slowly.
vi.setConfig({ testTimeout: 30_000 });

function row(fields: Partial<ChainRow>): ChainRow {
  return { ...core.normalizeChainRow({ id: 'r', ...fields }) };
}

const contents = (lines: ReturnType<typeof buildChainInputRows>) => lines.map((line) => line.map((cell) => cell.content));

describe('chain-input table', () => {
  it('heads in both languages, No. and Cp unchanged', () => {
    expect(chainInputTableHead('en-US')).toEqual(['No.', 'Type', 'Part', 'Description', 'Dir', 'Nominal', 'Tolerance', 'Cp']);
    expect(chainInputTableHead('zh-CN')).toEqual(['No.', '类型', '零件', '描述', '方向', '名义尺寸', '公差', 'Cp']);
  });

  it('a linear row: dashes for blank texts and direction 0, NA for missing numbers, the stored tolerance sign', () => {
    expect(contents(buildChainInputRows([row({ no: 1, partCode: 'A', nominalDim: 8, dimTolerance: 0.2, direction: 1 })], 'en-US'))).toEqual([
      ['1', 'Linear', 'A', '—', '+1', '8.0000', '±0.2000', '1.00'],
    ]);
    // Past the normaliser, which reads a direction 0 as +1.
    const flat = { ...row({ no: 2, dimTolerance: -0.05, cp: 1.333 }), direction: 0 };
    expect(contents(buildChainInputRows([flat], 'en-US'))).toEqual([
      ['2', 'Linear', '—', '—', '—', 'NA', '±-0.0500', '1.33'],
    ]);
  });

  it('a shaft-and-hole row takes two lines with spanning number, type and direction cells', () => {
    const pair = row({
      no: 3, itemType: 'shaft-hole', partCode: 'D', description: 'Bore', shaftPartCode: 'd', holeNominal: 3.4,
      holeTolerance: 0.05, holeCp: 1.33, shaftNominal: 3, shaftTolerance: 0.02, shaftCp: 1.67, shaftHoleAlign: 'center',
    });
    const lines = buildChainInputRows([pair], 'en-US');
    expect(contents(lines)).toEqual([
      ['3', 'Hole/Shaft Fit\nFloat align', 'Hole D', 'Bore', '—', '3.4000', '±0.0500', '1.33'],
      ['Shaft d', '—', '3.0000', '±0.0200', '1.67'],
    ]);
    expect(lines[0]!.filter((cell) => cell.rowSpan === 2).map((cell) => cell.content)).toEqual(['3', 'Hole/Shaft Fit\nFloat align', '—']);
    const shaftFirst = buildChainInputRows([{ ...pair, shaftHoleOrder: 'shaft-first', shaftHoleAlign: undefined }], 'zh-CN');
    // Each part keeps its own figures when the shaft comes first.
    expect(contents(shaftFirst)).toEqual([
      ['3', '孔轴公差\n右边对齐', '轴 d', '—', '—', '3.0000', '±0.0200', '1.67'],
      ['孔 D', 'Bore', '3.4000', '±0.0500', '1.33'],
    ]);
  });

  it('a chain of several rows keeps every row, the last one included, in order and drawn', async () => {
    const rows = [
      row({ id: 'a', no: 1, partCode: 'A', description: 'Base', nominalDim: 8, dimTolerance: 0.2, direction: 1 }),
      row({
        id: 'b', no: 2, itemType: 'shaft-hole', partCode: 'H1', description: 'Bore', shaftPartCode: 's1', shaftDescription: 'Pin',
        holeNominal: 3.4, holeTolerance: 0.05, shaftNominal: 3, shaftTolerance: 0.02, shaftHoleAlign: 'center',
      }),
      row({ id: 'c', no: 3, partCode: 'C', description: 'Plate', nominalDim: 12, dimTolerance: 0.1, direction: -1, cp: 1.33 }),
      row({
        id: 'd', no: 4, itemType: 'shaft-hole', partCode: 'H2', description: 'Sleeve', shaftPartCode: 's2', shaftDescription: 'Rod',
        holeNominal: 5, holeTolerance: 0.03, shaftNominal: 4.9, shaftTolerance: 0.01, shaftHoleAlign: 'left', shaftHoleOrder: 'shaft-first',
      }),
    ];
    expect(contents(buildChainInputRows(rows, 'en-US'))).toEqual([
      ['1', 'Linear', 'A', 'Base', '+1', '8.0000', '±0.2000', '1.00'],
      ['2', 'Hole/Shaft Fit\nFloat align', 'Hole H1', 'Bore', '—', '3.4000', '±0.0500', '1.00'],
      ['Shaft s1', 'Pin', '3.0000', '±0.0200', '1.00'],
      ['3', 'Linear', 'C', 'Plate', '-1', '12.0000', '±0.1000', '1.33'],
      ['4', 'Hole/Shaft Fit\nLeft align', 'Shaft s2', 'Rod', '—', '4.9000', '±0.0100', '1.00'],
      ['Hole H2', 'Sleeve', '5.0000', '±0.0300', '1.00'],
    ]);

    // The drawn table too: its nominal column, one figure per line, down to the last line.
    const doc = await testDocument();
    const drawn = recordTexts(doc);
    const chain = { ...core.createChain('1'), chainRows: rows };
    const end = drawChainInputTable(doc, chainReportData(chain), 60);
    const nominals = drawn.filter((t) => /^\d+\.\d{4}$/.test(t.text));
    expect(nominals.map((t) => t.text)).toEqual(['8.0000', '3.4000', '3.0000', '12.0000', '4.9000', '5.0000']);
    expect(end).toBeGreaterThan(nominals.at(-1)!.y);
  });

  it('a chain without rows has one line with the no-items text across all eight columns', () => {
    const [line, ...rest] = buildChainInputRows([], 'en-US');
    expect(rest).toEqual([]);
    expect(line!.map((cell) => [cell.content, cell.colSpan])).toEqual([['No dimension rows', 8]]);
    expect(contents(buildChainInputRows([], 'zh-CN'))).toEqual([['无尺寸项']]);
  });
});
