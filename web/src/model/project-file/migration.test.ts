import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import type { ChainHeader, ChainRow, Specification } from '../../core';
import { installFakeHost, type FakeHost } from '../../platform/host/fake-bridge';
import { openProjectFileOutcome } from '.';

// Files written by older versions, opened the way the menubar opens them, come out as today's
// records: older fields folded into the current ones and dropped, missing fields filled.

const stamp = '2019-05-06T07:08:09.000Z';

// Today's records with their defaults, written out here rather than taken from the core.
const header = (fields: Partial<ChainHeader> = {}): ChainHeader => ({
  projectName: '', responsibleDesigners: '', date: '2019-05-06', calculatedInterface: '', axis: 'Z', interfaceId: '1',
  documentCode: '', version: '1.0', notes: '', ...fields,
});
const specification = (fields: Partial<Specification> = {}): Specification => ({
  lowerLimit: -1, upperLimit: 1, gasketNominalGap: null, gasketTolerance: null, stackUpVariation: null,
  gasketMinCompressionPct: null, gasketMaxCompressionPct: null, targetCpk: 1.5, objectiveType: 'limits', ...fields,
});
const linearRow = (fields: Partial<ChainRow>): ChainRow => ({
  id: 'r', itemType: 'linear', no: 1, partCode: '', description: '', shaftPartCode: '', shaftDescription: '',
  nominalDim: null, dimTolerance: null, direction: 1, cp: 1, holeNominal: null, holeTolerance: null, holeCp: 1,
  shaftNominal: null, shaftTolerance: null, shaftCp: 1, ...fields,
});
const pairRow = (fields: Partial<ChainRow>): ChainRow =>
  linearRow({ itemType: 'shaft-hole', shaftHoleAlign: 'right', shaftHoleOrder: 'hole-first', ...fields });

interface Case {
  name: string;
  /** The older file's only chain, beside an id and a dated header. */
  chain: Record<string, unknown>;
  expected: { header?: ChainHeader; specification?: Specification; chainRows?: ChainRow[] };
  /** Texts of number fields that read as no number: the field stays empty, marked. */
  unreadableTexts?: { chainId: string; rowId?: string; field: string; text: string }[];
}

const cases: Case[] = [
  {
    name: 'requirement text and referenced documents become the notes',
    chain: { header: { date: '2019-05-06', requirementDescription: '  Keep the cover gap open. ', referencedDocuments: 'DWG-104' } },
    expected: { header: header({ notes: 'Keep the cover gap open.\n\nDWG-104' }) },
  },
  {
    name: 'a combined fit tolerance is split: half to the hole, 0 to the shaft, a tolerance of its own kept',
    chain: {
      chainRows: [
        { id: 'a', no: 1, itemType: 'shaft-hole', holeNominal: 3.4, shaftNominal: 3, holeShaftTolerance: -0.1, fitTolerance: 0.4 },
        { id: 'b', no: 2, itemType: 'shaft-hole', fitTolerance: 0.2, holeTolerance: 0.03, shaftHoleAlign: 'left' },
      ],
    },
    expected: {
      chainRows: [
        pairRow({ id: 'a', no: 1, holeNominal: 3.4, shaftNominal: 3, holeTolerance: 0.05, shaftTolerance: 0 }),
        pairRow({ id: 'b', no: 2, holeTolerance: 0.03, shaftTolerance: 0, shaftHoleAlign: 'left' }),
      ],
    },
  },
  {
    name: 'a row Cp from before hole and shaft had their own serves for both',
    chain: {
      chainRows: [
        { id: 'a', no: 1, nominalDim: 8, dimTolerance: 0.2, cp: 1.33 },
        { id: 'b', no: 2, itemType: 'shaft-hole', holeNominal: 5, shaftNominal: 4.9, cp: 2, shaftCp: 1.5 },
      ],
    },
    expected: {
      chainRows: [
        linearRow({ id: 'a', no: 1, nominalDim: 8, dimTolerance: 0.2, cp: 1.33, holeCp: 1.33, shaftCp: 1.33 }),
        pairRow({ id: 'b', no: 2, holeNominal: 5, shaftNominal: 4.9, cp: 2, holeCp: 2, shaftCp: 1.5 }),
      ],
    },
  },
  {
    name: 'limits written as text are read as numbers or NA; another text stays as it was typed',
    chain: { specification: { lowerLimit: ' -0.5 ', upperLimit: 'open', targetCpk: 1.33 } },
    expected: { specification: specification({ lowerLimit: -0.5, upperLimit: 'NA', targetCpk: 1.33 }) },
    unreadableTexts: [{ chainId: 'c1', field: 'upperLimit', text: 'open' }],
  },
  {
    name: 'rows without a number are numbered by their place; a number of its own stays',
    chain: { chainRows: [{ id: 'a', nominalDim: 1 }, { id: 'b', no: 9, nominalDim: 2 }, { id: 'c', nominalDim: 3 }] },
    expected: {
      chainRows: [
        linearRow({ id: 'a', no: 1, nominalDim: 1 }),
        linearRow({ id: 'b', no: 9, nominalDim: 2 }),
        linearRow({ id: 'c', no: 3, nominalDim: 3 }),
      ],
    },
  },
  {
    name: 'a gasket chain gets its limits from the gasket data, whatever limits it carried',
    chain: {
      specification: {
        objectiveType: 'gasket-compression', lowerLimit: 0, upperLimit: 9, gasketNominalGap: 2, gasketTolerance: 0.1,
        gasketMinCompressionPct: 10, gasketMaxCompressionPct: 30,
      },
    },
    expected: {
      specification: specification({
        objectiveType: 'gasket-compression', lowerLimit: 1.3299999999999998, upperLimit: 1.8900000000000001,
        gasketNominalGap: 2, gasketTolerance: 0.1, gasketMinCompressionPct: 10, gasketMaxCompressionPct: 30,
      }),
    },
  },
];

let host: FakeHost;
beforeEach(() => {
  host = installFakeHost();
});
afterEach(() => host.uninstall());

describe('opening older project files', () => {
  it.each(cases)('$name', async ({ chain, expected, unreadableTexts = [] }) => {
    const file = {
      version: 3, projectName: 'Cover', createdAt: stamp, updatedAt: stamp,
      chains: [{ id: 'c1', header: { date: '2019-05-06' }, ...chain }],
    };
    host.handle('plugin:dialog|open', () => '/home/u/cover.json');
    host.handle('plugin:fs|read_text_file', () => JSON.stringify(file, null, 2));

    const outcome = await openProjectFileOutcome('en-US');
    expect(outcome.status).toBe('opened');
    if (outcome.status !== 'opened') return;
    // The version read stays in the record; only writing sets the current one.
    expect(outcome.project).toEqual({
      project: {
        version: 3, projectName: 'Cover', createdAt: stamp, updatedAt: stamp,
        chains: [{ id: 'c1', header: header(), specification: specification(), chainRows: [], ...expected }],
      },
      unreadableTexts,
    });
  });
});
