import { beforeEach, describe, expect, it } from 'vitest';
import { core, type ProjectFileContent, type Specification } from '../../core';
import { projectReportDataOf } from '../../reports/report-data';
import { chainInputNotice, withNoticeVerdict } from '../input-notice';
import type { FieldPlace } from '../unreadable-texts';
import { makeStore } from './test-kit';
import type { AppState, StoreFiles } from './types';
import { workingCopyOf } from './working-copy';

const NOW = '2026-03-04T05:06:07.000Z';

beforeEach(() => localStorage.clear());

/** Save and Save As through the core's writer; `written` holds the last file's text. */
function writingFiles() {
  const file = { written: '' };
  const write = async (content: ProjectFileContent) => {
    file.written = core.writeProjectFile(content, NOW);
    return { status: 'saved', path: 'p.quorvel.json' } as const;
  };
  const files: StoreFiles = { saveProjectFile: (_path, content) => write(content), saveProjectFileAs: write };
  return { file, files };
}

/** A fresh store with the file's text opened as File ▸ Open opens it. */
function opened(text: string) {
  const { api } = makeStore();
  const { project, unreadableTexts } = core.readProjectFile(text, NOW);
  api.getState().loadProject('p.quorvel.json', project, unreadableTexts);
  return api.getState();
}

/** The verdict and the named fields of the active chain on screen, and those of both reports. */
function verdicts(s: AppState) {
  const copy = workingCopyOf(s);
  const notice = chainInputNotice(s.unreadableTexts, s.activeChainId, copy, s.analysis);
  const report = projectReportDataOf(s.project, NOW, 'en-US', s.unreadableTexts);
  return {
    results: withNoticeVerdict(s.analysis, notice).analysisOutcome,
    named: notice.fields.map((f) => `${f.row ? `row ${f.row.position} ` : ''}${f.field}`),
    summary: report.summaryRows.map((row) => row.outcome),
    chainReport: report.chains.map((chain) => [chain.analysis.analysisOutcome, chain.inputNotice?.withheld ?? false]),
  };
}

const noVerdict = (named: string[]) => ({ results: 'NA', named, summary: ['NA'], chainReport: [['NA', true]] });

const gasket: Partial<Specification> = {
  objectiveType: 'gasket-compression',
  gasketNominalGap: 2,
  gasketTolerance: 0.1,
  gasketMinCompressionPct: 10,
  gasketMaxCompressionPct: 30,
};

// Each kind of number field, on the seed chain (two linear rows, then a pair), and the text typed.
const cases: { field: string; row?: number; text: string; spec?: Partial<Specification> }[] = [
  { row: 0, field: 'no', text: 'one' },
  { row: 0, field: 'nominalDim', text: '0,35' },
  { row: 1, field: 'dimTolerance', text: '±0.35' },
  { row: 0, field: 'cp', text: '0,4' },
  ...['holeNominal', 'holeTolerance', 'holeCp', 'shaftNominal', 'shaftTolerance', 'shaftCp'].map((field) => ({ row: 2, field, text: '1/2' })),
  { field: 'lowerLimit', text: '-0,5' },
  { field: 'upperLimit', text: '1/2' },
  { field: 'targetCpk', text: '2,5' },
  ...['gasketNominalGap', 'gasketTolerance', 'gasketMinCompressionPct', 'gasketMaxCompressionPct'].map((field) => ({ field, text: '1e999', spec: gasket })),
];

describe('unreadable texts through a project file', () => {
  it.each(cases)('a text in $field survives Save and Open, marked and named, with no verdict anywhere', ({ field, row, text, spec }) => {
    const { file, files } = writingFiles();
    const { api } = makeStore({ files });
    const a = () => api.getState();
    if (spec) a().setSpecification(spec);
    const rowId = row === undefined ? undefined : a().chainRows[row]!.id;
    const place: FieldPlace = rowId === undefined ? { field } : { rowId, field };
    // As the field does it: its value first, then its text.
    const empty = field.endsWith('Limit') ? 'NA' : null;
    if (rowId === undefined) a().setSpecification({ [field]: empty });
    else a().updateChainRow(rowId, { [field]: empty });
    a().setUnreadableText(place, text);
    const before = verdicts(a());
    expect(before.results).toBe('NA');

    return a()
      .saveProject()
      .then(() => {
        const b = opened(file.written);
        expect(b.unreadableTexts).toEqual(a().unreadableTexts);
        // The field holds no value, not its default (a Cp 1, a target 1.5, a row's position).
        const value = rowId === undefined ? b.specification[field as keyof Specification] : b.chainRows[row!]![field as 'cp'];
        expect(value).toBe(empty);
        expect(verdicts(b)).toEqual(before);
        expect(verdicts(b)).toEqual(noVerdict(before.named));
        // Saving the opened project writes the same file again.
        const again = writingFiles();
        const { api: reopened } = makeStore({ files: again.files });
        reopened.getState().loadProject('p.quorvel.json', b.project, b.unreadableTexts);
        return reopened
          .getState()
          .saveProject()
          .then(() => expect(again.file.written).toBe(file.written));
      });
  });

  it('keeps the texts of a chain that is not the active one when saved', async () => {
    const { file, files } = writingFiles();
    const { api } = makeStore({ files });
    const a = () => api.getState();
    const first = a().activeChainId;
    a().setSpecification({ targetCpk: null });
    a().setUnreadableText({ field: 'targetCpk' }, '2,5');
    a().addToleranceChain();
    await a().saveProject();
    const b = opened(file.written);
    expect(b.unreadableTexts).toEqual([{ chainId: first, field: 'targetCpk', text: '2,5' }]);
    expect(b.activeChainId).toBe(first);
    expect(verdicts(b)).toEqual({ ...noVerdict(['targetCpk']), summary: ['NA', expect.any(String)], chainReport: [['NA', true], [expect.any(String), false]] });
    expect(verdicts(b).summary[1]).not.toBe('NA');
  });

  it('opens a hand-made file with texts and an overflowing number in number fields as if they were typed', () => {
    const file = {
      chains: [
        {
          id: 'c',
          specification: { lowerLimit: 0, upperLimit: 1, targetCpk: 'abc' },
          chainRows: [
            { id: 'r1', nominalDim: 10, dimTolerance: 0.1 },
            { id: 'r2', nominalDim: 5, dimTolerance: '0,35' },
          ],
        },
      ],
    };
    // JSON.stringify cannot write 1e309; a hand or another tool can.
    const text = JSON.stringify(file).replace('"nominalDim":10', '"nominalDim":1e309');
    const b = opened(text);
    expect(b.unreadableTexts).toEqual([
      { chainId: 'c', field: 'targetCpk', text: 'abc' },
      { chainId: 'c', rowId: 'r1', field: 'nominalDim', text: '1e309' },
      { chainId: 'c', rowId: 'r2', field: 'dimTolerance', text: '0,35' },
    ]);
    expect([b.specification.targetCpk, b.chainRows[0]!.nominalDim, b.chainRows[1]!.dimTolerance]).toEqual([null, null, null]);
    expect(verdicts(b)).toEqual(noVerdict(['targetCpk', 'row 1 nominalDim', 'row 2 dimTolerance']));
    // A restart keeps them, from the stored copy.
    const restarted = makeStore().api.getState();
    expect(restarted.unreadableTexts).toEqual(b.unreadableTexts);
    expect(verdicts(restarted)).toEqual(verdicts(b));
  });

  it('opens a file without texts in number fields as before: defaults, verdicts', () => {
    const b = opened(core.serializeProject(core.createProject('Plain', true, 'en-US', NOW), NOW));
    expect(b.unreadableTexts).toEqual([]);
    expect(verdicts(b)).toMatchObject({ named: [], summary: [expect.not.stringMatching(/^NA$/)] });
  });
});
