import { describe, expect, it } from 'vitest';
import { core, type ChainRow } from '../core';
import { sameDiagramRowsOr } from './diagram-rows';

const specification = { ...core.createChain('1', false, 'en-US').specification, lowerLimit: 5, upperLimit: 7 };
const rows: ChainRow[] = [
  core.normalizeChainRow({ no: 1, partCode: 'A', nominalDim: 10, dimTolerance: 0.1, direction: 1 }),
  core.normalizeChainRow({
    no: 2,
    itemType: 'shaft-hole',
    partCode: 'H',
    shaftPartCode: 'S',
    holeNominal: 6,
    holeTolerance: 0.02,
    shaftNominal: 5.9,
    shaftTolerance: 0.01,
    shaftHoleAlign: 'center',
  }),
];
const analysis = core.analyzeChain({ header: core.defaultChainHeader(), specification, chainRows: rows });
const drawing = (chainRows: readonly ChainRow[]) => core.renderChainDiagramMarkup(chainRows, specification, analysis, 'en-US');
const { diagramRowFields } = core;

// A value of the same kind that differs from the one stored.
function otherValue(value: unknown): unknown {
  if (typeof value === 'number') return value + 1.5;
  if (typeof value === 'string') return `${value}-x`;
  return 2.5;
}
const drawnFields: readonly string[] = diagramRowFields;
const otherFields = (Object.keys(rows[1]!) as (keyof ChainRow)[]).filter((field) => !drawnFields.includes(field));

describe('the rows a diagram is drawn from', () => {
  it('are read by fields that chain rows have', () => {
    expect(diagramRowFields.length).toBeGreaterThan(0);
    expect(Object.keys(rows[1]!)).toEqual(expect.arrayContaining([...diagramRowFields]));
  });

  it.each(otherFields)('stays the same list, drawn the same, when only %s changes', (field) => {
    const edited = rows.map((row) => ({ ...row, [field]: otherValue(row[field]) }));
    expect(sameDiagramRowsOr(rows, edited)).toBe(rows);
    expect(drawing(edited)).toBe(drawing(rows));
  });

  it.each(diagramRowFields.filter((field) => field !== 'id'))('is the new list when %s changes', (field) => {
    const edited = rows.map((row, i) => (i === 1 ? { ...row, [field]: otherValue(row[field]) } : row));
    expect(sameDiagramRowsOr(rows, edited)).toBe(edited);
  });

  // Each field named is one the module's diagram reads: with rows where each matters (a row
  // without a part code shows its number, an empty row is left out, a pair drawn shaft first),
  // changing it changes the model the drawing is made from.
  const modelRows: ChainRow[] = [
    ...rows,
    core.normalizeChainRow({ no: 3 }),
    core.normalizeChainRow({ no: 4, nominalDim: 2, direction: -1 }),
    core.normalizeChainRow({ no: 5, itemType: 'shaft-hole', holeNominal: 4, shaftNominal: 3.9, shaftHoleOrder: 'shaft-first' }),
  ];
  const modelOf = (chainRows: readonly ChainRow[]) =>
    core.buildChainDiagramModel(chainRows, specification, analysis.nominalGap);
  it.each(diagramRowFields)('names %s, which the diagram is built from', (field) => {
    const edited = modelRows.map((row) => ({ ...row, [field]: otherValue(row[field]) }));
    expect(modelOf(edited)).not.toEqual(modelOf(modelRows));
  });

  it('is the new list when rows come or go, or without an earlier list', () => {
    expect(sameDiagramRowsOr(rows, rows.slice(1))).not.toBe(rows);
    expect(sameDiagramRowsOr(undefined, rows)).toBe(rows);
  });
});
