import { describe, expect, it } from 'vitest';
import { core, type ChainRow, type ToleranceChain } from '../core';
import { chainInputNotice, chainsWithUnreadableText, isUnusableCp, withNoticeVerdict, withWithheldOutcomes } from './input-notice';
import type { UnreadableText } from './unreadable-texts';

/** A chain as the store holds it: read, then edited with the values given (empty fields null). */
function chainOf(rows: Partial<ChainRow>[], specification: object = {}): ToleranceChain {
  const read = core.normalizeChain({ id: 'c', specification, chainRows: rows });
  return {
    ...read,
    specification: { ...read.specification, ...specification },
    chainRows: read.chainRows.map((row, i) => ({ ...row, ...rows[i] })),
  };
}

const linear = (id: string, no: number | null, extra: Partial<ChainRow> = {}): Partial<ChainRow> => ({
  id, no, nominalDim: 10, dimTolerance: 0.1, ...extra,
});
const pair = (id: string, no: number, extra: Partial<ChainRow> = {}): Partial<ChainRow> => ({
  id, no, itemType: 'shaft-hole', holeNominal: 5, holeTolerance: 0.1, shaftNominal: 4.9, shaftTolerance: 0.1, shaftHoleAlign: 'left', ...extra,
});
const text = (field: string, rowId?: string, chainId = 'c'): UnreadableText => ({ chainId, ...(rowId ? { rowId } : {}), field, text: 'x,y' });

function noticeOf(chain: ToleranceChain, texts: UnreadableText[]) {
  return chainInputNotice(texts, chain.id, chain, core.analyzeChain(chain));
}

describe('the notice of a chain', () => {
  it('names every field with standing text, the specification first, then the rows as shown', () => {
    const chain = chainOf(
      [linear('a', 1), linear('b', 7, { dimTolerance: null, cp: null }), pair('p', 3, { shaftHoleOrder: 'shaft-first', holeCp: null, shaftNominal: null })],
      { upperLimit: 'NA', targetCpk: null },
    );
    const texts = [text('holeCp', 'p'), text('targetCpk'), text('cp', 'b'), text('shaftNominal', 'p'), text('dimTolerance', 'b'), text('upperLimit'), text('cp', 'a', 'other')];
    const notice = noticeOf(chain, texts);
    expect(notice.withheld).toBe(true);
    expect(notice.fields).toEqual([
      { problem: 'unreadable', field: 'upperLimit' },
      { problem: 'unreadable', field: 'targetCpk' },
      { problem: 'unreadable', field: 'dimTolerance', row: { no: 7, position: 2 } },
      { problem: 'unreadable', field: 'cp', row: { no: 7, position: 2 } },
      // The shaft is drawn first in this pair.
      { problem: 'unreadable', field: 'shaftNominal', row: { no: 3, position: 3 } },
      { problem: 'unreadable', field: 'holeCp', row: { no: 3, position: 3 } },
    ]);
  });

  it('withholds nothing for texts that no longer stand, or with none at all', () => {
    const chain = chainOf([linear('a', 1)]);
    expect(noticeOf(chain, [text('dimTolerance', 'a'), text('dimTolerance', 'gone'), text('lowerLimit')])).toEqual({ withheld: false, fields: [] });
  });

  it('names a row without a number by its place', () => {
    const chain = chainOf([linear('a', 1), linear('b', null)]);
    expect(noticeOf(chain, [text('no', 'b')]).fields).toEqual([{ problem: 'unreadable', field: 'no', row: { no: null, position: 2 } }]);
  });

  it.each([
    { name: 'a Cp of 0', rows: [linear('a', 1, { cp: 0 })], fields: [['cp', 1]] },
    { name: 'a Cp of -0', rows: [linear('a', 1), linear('b', 2, { cp: -0 })], fields: [['cp', 2]] },
    { name: 'a Cp of 1e-320', rows: [linear('a', 1, { cp: 1e-320 })], fields: [['cp', 1]] },
    { name: 'both Cps of a pair', rows: [pair('p', 4, { holeCp: 0, shaftCp: 0 })], fields: [['holeCp', 4], ['shaftCp', 4]] },
    { name: "a pair's shaft Cp", rows: [pair('p', 4, { shaftCp: 0 })], fields: [['shaftCp', 4]] },
    { name: 'a Cp of 0 on a size without tolerance', rows: [linear('a', 1, { cp: 0, dimTolerance: 0 })], fields: [] },
    { name: 'a Cp of 0 on a row left out of the sums', rows: [linear('a', 1, { cp: 0, nominalDim: null })], fields: [] },
  ])('names $name where it makes σ infinite, and keeps the verdict', ({ rows, fields }) => {
    const chain = chainOf(rows);
    const notice = noticeOf(chain, []);
    expect(notice.withheld).toBe(false);
    expect(notice.fields.map((f) => [f.field, f.row?.no])).toEqual(fields);
    expect(notice.fields.every((f) => f.problem === 'cpNotAboveZero')).toBe(true);
  });

  it('reads a Cp as unusable exactly when the analysis cannot divide by it', () => {
    expect([0, -0, 1e-320, 5e-324].map(isUnusableCp)).toEqual([true, true, true, true]);
    expect([1e-300, 0.5, 1, -1, null, undefined, 'NA'].map(isUnusableCp)).toEqual([false, false, false, false, false, false, false]);
  });
});

describe('verdicts withheld', () => {
  it('leave the figures and set the outcome to NA', () => {
    const analysis = core.analyzeChain(chainOf([linear('a', 1)]));
    expect(analysis.analysisOutcome).not.toBe('NA');
    const withheld = withNoticeVerdict(analysis, { withheld: true, fields: [] });
    expect(withheld).toEqual({ ...analysis, analysisOutcome: 'NA' });
    expect(withNoticeVerdict(analysis, { withheld: false, fields: [] })).toBe(analysis);
  });

  it('show NA in the summary rows of the chains with standing text only', () => {
    const project = core.createProject('Two', true, 'en-US');
    project.chains.push(core.createChain('2', true, 'en-US'));
    const [first, second] = project.chains as [ToleranceChain, ToleranceChain];
    first.chainRows = first.chainRows.map((row, i) => (i === 0 ? { ...row, dimTolerance: null } : row));
    const texts = [text('dimTolerance', first.chainRows[0]!.id, first.id), text('dimTolerance', second.chainRows[0]!.id, second.id)];
    // The second chain's tolerance holds a value: its text no longer stands.
    const withheld = chainsWithUnreadableText(texts, project.chains);
    expect([...withheld]).toEqual([first.id]);
    const rows = withWithheldOutcomes(core.buildSummaryRows(project, 'en-US'), withheld);
    expect(rows.map((r) => r.outcome)).toEqual(['NA', 'OK']);
  });
});
