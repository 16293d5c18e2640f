// Hostile report data for tests and for a look at the pages: long free texts, names from
// European suppliers and Traditional Chinese, large negative numbers, an empty chain, both
// languages and both objectives. Shared by the unit tests and the browser test page.
import { core, type ChainRow, type LocaleId, type Project, type Specification, type ToleranceChain } from '../core';

const longProjectName = 'Gearbox Housing GB-200 Rear Bearing Cover Assembly';
const longDescription = 'Axial clearance between bearing outer ring and cover shoulder';
/** 88 characters, as a supplier's drawing title runs. */
const veryLongDescription =
  'Axial clearance between bearing outer ring and cover shoulder incl. gasket and shim stack';
const europeanNames = 'Jiří Dvořák, Łukasz Wójcik, Ağaoğlu İnce';
const technicalSigns = '⌀10 g6 ± 0.02 µm, 20 °C, ≤ 0.1, ≥ 0.05, 2 × 45°, ⊥ A, ∥ B';
const cyrillicAndGreek = 'Корпус редуктора — Διάκενο άξονα';
const traditionalDescription = '軸承座端面到鋁合金殼體';
/** Characters no report font has: an emoji and a CJK extension B ideograph. */
export const unprintable = '😀𠀀';

function row(fields: Partial<ChainRow>): ChainRow {
  return core.normalizeChainRow({ id: core.newId(), ...fields });
}

function linear(no: number, partCode: string, description: string, nominalDim: number, dimTolerance: number, direction = 1): ChainRow {
  return row({ no, itemType: 'linear', partCode, description, nominalDim, dimTolerance, direction, cp: 1.33 });
}

function pair(no: number, hole: string, shaft: string, description: string): ChainRow {
  return row({
    no, itemType: 'shaft-hole', partCode: hole, description, shaftPartCode: shaft, shaftDescription: `${description} (shaft)`,
    holeNominal: 10.02, holeTolerance: 0.011, holeCp: 1.33, shaftNominal: 9.99, shaftTolerance: 0.0045, shaftCp: 1.33, shaftHoleAlign: 'center',
  });
}

const gasket: Partial<Specification> = {
  objectiveType: 'gasket-compression', gasketNominalGap: 1.5, gasketTolerance: 0.05, gasketMinCompressionPct: 15, gasketMaxCompressionPct: 35,
  lowerLimit: 0.975, upperLimit: 1.275,
};

interface ChainFields {
  id: string;
  description: string;
  owner?: string;
  axis?: string;
  notes?: string;
  documentCode?: string;
  rows: ChainRow[];
  specification?: Partial<Specification>;
}

function chain({ id, description, owner = '', axis = 'Z', notes = '', documentCode = '', rows, specification = {} }: ChainFields): ToleranceChain {
  const made = core.createChain(id, false, 'en-US', '2026-12-14T12:00:00.000Z');
  made.header = {
    ...made.header, calculatedInterface: description, responsibleDesigners: owner, axis, notes, documentCode, version: 'A.3', date: '2026-12-14',
  };
  made.specification = { ...made.specification, ...specification };
  made.chainRows = rows;
  return made;
}

function project(projectName: string, chains: ToleranceChain[]): Project {
  return { ...core.createProject(projectName, false, 'en-US', '2026-12-14T12:00:00.000Z'), chains };
}

/** A text pasted from a supplier's specification: taller than a page in a table's description column. */
const pastedSpecification = Array.from(
  { length: 25 },
  (_, i) => `Clause ${i + 1}: the bearing seat is measured at 20 °C with the cover bolted down to 12 N·m.`,
).join(' ');

/**
 * A chain of `count` rows whose lines run over pages: every seventh row a pair, descriptions of
 * one to four lines, and one row taller than a page.
 */
function longChain(count: number): ToleranceChain {
  const descriptions = ['Housing face', longDescription, `${veryLongDescription}, ${europeanNames}`];
  const rows = Array.from({ length: count }, (_, i) => {
    const no = i + 1;
    if (no % 7 === 0) return pair(no, `BORE-${no}`, `PIN-${no}`, descriptions[no % 3]!);
    const description = no === 40 ? pastedSpecification : descriptions[no % 3]!;
    return linear(no, `P-${no}`, description, 10 + (no % 9), 0.01 * (1 + (no % 5)), no % 2 ? 1 : -1);
  });
  return chain({ id: '1000', description: 'Long stack', rows });
}

/**
 * A chain whose diagram has `count` drawing rows, one a chain row: directions alternate and
 * every seventh row is a pair.
 */
export function diagramRowsChain(count: number): ToleranceChain {
  const rows = Array.from({ length: count }, (_, i) => {
    const no = i + 1;
    if (no % 7 === 0) return pair(no, `BORE-${no}`, `PIN-${no}`, 'Pin in bore');
    return linear(no, `P-${no}`, 'Spacer', 2 + (no % 9), 0.01 * (1 + (no % 5)), no % 2 ? 1 : -1);
  });
  return chain({ id: String(count), description: `${count} drawing rows`, rows, specification: { lowerLimit: -5, upperLimit: 5 } });
}

interface HostileCase {
  name: string;
  locale: LocaleId;
  project: () => Project;
}

const longTexts = (): ToleranceChain =>
  chain({
    id: '12',
    description: longDescription,
    owner: 'Maximilian Oberhuber-Schwarzenberger, Quality Engineering',
    documentCode: 'GB-200-RBC-ASSY-0042-REV-C-SHEET-3-OF-7',
    notes: 'Measured at 20 °C after 24 h. The shim stack is chosen at assembly from 0.05 mm steps.',
    rows: [
      linear(1, 'GB-200-HOUSING-REAR-FLANGE', 'Housing rear face to bearing seat shoulder, machined datum A', -1234.5678, 0.0125),
      linear(2, 'SHIM-STACK', 'Shim stack', 12.5, 0.025, -1),
      pair(3, 'BORE-H7', 'PIN-g6', 'Locating pin in cover bore'),
      linear(4, 'COVER', 'Cover shoulder depth', -98765.4321, 1234.5, -1),
    ],
  });

export const hostileCases: HostileCase[] = [
  {
    name: 'long names and large negative numbers, English, limits',
    locale: 'en-US',
    project: () => project(longProjectName, [longTexts()]),
  },
  {
    name: 'European names and technical signs, English, gasket',
    locale: 'en-US',
    project: () =>
      project('Převodovka Škoda', [
        chain({
          id: 'Ł-7',
          description: `${technicalSigns}`,
          owner: europeanNames,
          axis: 'İ',
          notes: `${cyrillicAndGreek}. Naprava ğ ř Ł ß æ ø å.`,
          rows: [linear(1, 'Ø-Welle', 'Gehäuse ↔ Welle', 25, 0.05), linear(2, 'Корпус', 'Διάκενο', -24, 0.02, -1)],
          specification: gasket,
        }),
      ]),
  },
  {
    name: 'Traditional Chinese, Chinese, limits',
    locale: 'zh-CN',
    project: () =>
      project('齒輪箱殼體 GB-200 後軸承蓋總成', [
        chain({
          id: '3',
          description: traditionalDescription,
          owner: '陳志豪、林淑芬',
          axis: '軸向',
          notes: '於 20 °C 量測；墊片組裝時選配。',
          rows: [linear(1, '殼體', '軸承座端面', 42.5, 0.05), pair(2, '鋁合金殼體孔', '銷', '定位銷與殼體孔配合')],
        }),
      ]),
  },
  {
    name: 'an empty chain, Chinese, gasket',
    locale: 'zh-CN',
    project: () => project('空链', [chain({ id: '9', description: '', rows: [], specification: gasket })]),
  },
  {
    name: 'an empty chain, English, limits',
    locale: 'en-US',
    project: () => project('Empty', [chain({ id: '', description: '', rows: [] })]),
  },
  {
    name: 'long names and large negative numbers, Chinese, gasket',
    locale: 'zh-CN',
    project: () => {
      const made = longTexts();
      made.specification = { ...made.specification, ...gasket };
      return project(longProjectName, [made]);
    },
  },
  {
    name: 'a chain-input table over several pages, English, limits',
    locale: 'en-US',
    project: () => project('Long stack', [longChain(150)]),
  },
  {
    name: 'a project summary over several pages, Chinese, both objectives',
    locale: 'zh-CN',
    project: () => longProject(50, 'zh-CN'),
  },
];

/** A project of `count` chains with long descriptions, the first one with large numbers. */
export function longProject(count: number, locale: LocaleId): Project {
  const chains = Array.from({ length: count }, (_, i) =>
    chain({
      id: String(i + 1),
      description: i % 2 === 0 ? veryLongDescription : `${traditionalDescription} ${europeanNames}`,
      axis: i % 3 === 0 ? 'Radial direction' : 'Z',
      rows: [linear(1, 'A', 'Housing', i === 0 ? -1234.5678 : 40, 0.1), linear(2, 'B', 'Cover', 39.6, 0.08, -1)],
      specification: i % 4 === 3 ? gasket : { lowerLimit: -1, upperLimit: 1 },
    }),
  );
  return project(locale === 'zh-CN' ? '齒輪箱殼體 GB-200' : longProjectName, chains);
}

/** The project of a case with the characters no report font has added to its first chain. */
export function withUnprintable(made: Project): Project {
  const [first, ...rest] = made.chains;
  if (!first) return made;
  const notes = `${first.header.notes}\nLena ${unprintable}`.trim();
  return { ...made, chains: [{ ...first, header: { ...first.header, notes } }, ...rest] };
}
