import { describe, expect, it } from 'vitest';
import { core, type ChainWorkingCopy } from '../../core';
import type { Project } from './types';
import { commitWorkingCopy, normalizedChainCopy } from './working-copy';

// The store commits its working copy in TypeScript (every other chain keeps its identity, and
// nothing crosses into the module on a keystroke); the core's commitWorkingCopy is the rule.

const NOW = '2026-12-14T13:13:24.123Z';
const LATER = '2027-01-02T08:00:00.000Z';

function projectOf(...chains: Project['chains']): Project {
  return { ...core.createProject('Pump', false, 'en-US', NOW), chains };
}

const seeded = core.createChain('1', true, 'en-US', NOW);
const empty = core.createChain('2', false, 'zh-CN', NOW);
const gasket = {
  ...core.createChain('3', true, 'zh-CN', NOW),
  specification: core.normalizeChain({
    specification: { objectiveType: 'gasket-compression', gasketNominalGap: 2, gasketMinCompressionPct: 10 },
  }).specification,
};
const extra = { ...core.createChain('4', false, 'en-US', NOW), note: 'kept by the commit' } as Project['chains'][number];
const twin = { ...core.createChain('5', false, 'en-US', NOW), id: seeded.id };

const edited: ChainWorkingCopy = {
  header: { ...seeded.header, calculatedInterface: 'Lid gap' },
  specification: { ...seeded.specification, upperLimit: 'NA' },
  chainRows: [core.normalizeChainRow({ no: 1, itemType: 'shaft-hole', holeNominal: 3.4, shaftNominal: 3 })],
};

const cases: [string, Project, string][] = [
  ['one chain, its own id', projectOf(seeded), seeded.id],
  ['the middle chain of three', projectOf(seeded, gasket, empty), gasket.id],
  ['the last chain', projectOf(seeded, empty, extra), extra.id],
  ['an id no chain has, with three chains', projectOf(empty, gasket, seeded), 'no-such-chain'],
  ['two chains sharing the id', projectOf(empty, seeded, twin), seeded.id],
  ['a chain holding a member of its own', projectOf(extra, seeded), extra.id],
  ['a project without chains', projectOf(), seeded.id],
];

describe('the store commit against the core commit', () => {
  it.each(cases)('%s', (_name, project, chainId) => {
    const ours = commitWorkingCopy(project, chainId, edited, LATER);
    expect(ours).toEqual(core.commitWorkingCopy(project, chainId, edited, LATER));
    expect(Object.keys(ours)).toEqual(Object.keys(project));
  });

  it('leaves every chain it does not write as the same object', () => {
    const project = projectOf(seeded, gasket, empty);
    const ours = commitWorkingCopy(project, gasket.id, edited, LATER);
    expect(ours.chains[0]).toBe(project.chains[0]);
    expect(ours.chains[2]).toBe(project.chains[2]);
    expect(ours.chains[1]!.chainRows).toBe(edited.chainRows);
  });
});

describe('the working copy of a chain the core has just normalised', () => {
  // Stored chains of every shape a restore meets: the parts must be what chainWorkingCopy gives.
  const stored: [string, unknown][] = [
    ['the seed chain of a fresh project', core.createUntitledProject(true, 'zh-CN', NOW).chains[0]],
    ['an edited chain', { ...seeded, ...edited }],
    ['rows without ids, numbers or Cp of the parts', {
      id: 'c', chainRows: [{ itemType: 'shaft-hole', holeNominal: 6, cp: 1.5 }, { partCode: 'P', nominalDim: 2 }, {}],
    }],
    ['an older file\'s pair with one fit tolerance', {
      chainRows: [{ id: 'a', itemType: 'shaft-hole', holeShaftTolerance: -0.04 }, { id: 'b', fitTolerance: 0.1 }],
    }],
    ['repeated row ids, unknown codes and members', {
      chainRows: [
        { id: 'r', itemType: 'spring', shaftHoleAlign: 'up', extra: [1, 2] },
        { id: 'r', itemType: 'shaft-hole', shaftHoleAlign: 'up', shaftHoleOrder: 'shaft-first' },
      ],
    }],
    ['fields of the wrong type and limits not numbers', {
      header: { notes: null, requirementDescription: ' Seal ', referencedDocuments: 'DWG-1' },
      specification: { lowerLimit: 'N/A', upperLimit: '3', targetCp: true },
      chainRows: [{ id: 7, no: 'x', nominalDim: '4', dimTolerance: null, direction: 'up', description: 3 }],
    }],
  ];

  it.each(stored)('%s', (_name, chain) => {
    const [normalized] = core.normalizeChains([chain], NOW);
    expect(normalizedChainCopy(normalized!)).toEqual(core.chainWorkingCopy(normalized!));
  });
});
