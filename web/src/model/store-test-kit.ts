// Helpers for the store's tests: a store over a given storage, a clock that moves on every
// reading, and file operations whose outcome the test decides.
import { core as wasmCore } from '../core';
import type { ChainRow, LocaleId } from '../core';
import { createAppStore, type AppStoreOptions } from './store-create';
import { createStartSignal } from './store-start';
import type { Project, SaveOutcome, StoreCore, StoreFiles, ToleranceChain } from './store-types';

/** ISO times one second apart, starting at a fixed instant. */
export function steppingClock(start = Date.UTC(2026, 0, 2, 3, 4, 5)) {
  let t = start;
  return () => new Date((t += 1000)).toISOString();
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function row(fields: Partial<ChainRow>): ChainRow {
  return {
    id: crypto.randomUUID(),
    itemType: 'linear',
    no: null,
    partCode: '',
    description: '',
    shaftPartCode: '',
    shaftDescription: '',
    nominalDim: null,
    dimTolerance: null,
    direction: 1,
    cp: 1,
    holeNominal: null,
    holeTolerance: null,
    holeCp: 1,
    shaftNominal: null,
    shaftTolerance: null,
    shaftCp: 1,
    ...fields,
  };
}

/** A small stand-in for the core's data model, over its real engine. */
export function modelCore(): StoreCore {
  const seedRows = (locale: LocaleId): ChainRow[] => [
    row({ no: 1, partCode: 'A', description: wasmCore.translate(locale, 'seed.row.1.description'), nominalDim: 8, dimTolerance: 0.2 }),
    row({ no: 2, partCode: 'B', description: wasmCore.translate(locale, 'seed.row.2.description'), nominalDim: 8.3, dimTolerance: 0.05, direction: -1 }),
    row({
      no: 3, itemType: 'shaft-hole', partCode: 'D', shaftPartCode: 'd',
      description: wasmCore.translate(locale, 'seed.row.3.holeDescription'),
      shaftDescription: wasmCore.translate(locale, 'seed.row.3.shaftDescription'),
      holeNominal: 3.4, holeTolerance: 0.05, shaftNominal: 3, shaftTolerance: 0.05,
      shaftHoleAlign: 'center', shaftHoleOrder: 'hole-first',
    }),
  ];
  const createChain = (interfaceId: string, seed = false, locale: LocaleId = 'en-US'): ToleranceChain => ({
    id: crypto.randomUUID(),
    header: {
      projectName: '', responsibleDesigners: '', date: '2026-01-02', calculatedInterface: '',
      axis: 'Z', interfaceId, documentCode: '', version: '1.0', notes: '',
    },
    specification: {
      lowerLimit: -1, upperLimit: 1, gasketNominalGap: null, gasketTolerance: null,
      stackUpVariation: null, gasketMinCompressionPct: null, gasketMaxCompressionPct: null,
      objectiveType: 'limits', targetCpk: 1.5,
    },
    chainRows: seed ? seedRows(locale) : [],
  });
  const createProject = (name: string, seed = true, locale: LocaleId = 'en-US', now = new Date().toISOString()): Project => ({
    version: 6,
    projectName: name.trim() || wasmCore.translate(locale, 'common.unnamedProject'),
    createdAt: now,
    updatedAt: now,
    chains: [createChain('1', seed, locale)],
  });
  const normalizeRow = (r: unknown): ChainRow => {
    if (!isRecord(r)) throw new TypeError('row is not an object');
    return row(r as Partial<ChainRow>);
  };
  return {
    analyzeChain: (copy) => wasmCore.analyzeChain(copy),
    newId: () => crypto.randomUUID(),
    createChain,
    createProject,
    createUntitledProject: (seed = true, locale: LocaleId = 'en-US', now?: string) =>
      createProject('', seed, locale, now),
    normalizeChain(c: unknown) {
      if (!isRecord(c)) throw new TypeError('chain is not an object');
      const base = createChain('1');
      const rows = Array.isArray(c.chainRows) ? c.chainRows.map(normalizeRow) : [];
      return {
        id: typeof c.id === 'string' ? c.id : base.id,
        header: { ...base.header, ...(isRecord(c.header) ? c.header : {}) },
        specification: { ...base.specification, ...(isRecord(c.specification) ? c.specification : {}) },
        chainRows: rows.map((r, i) => (r.no === null ? { ...r, no: i + 1 } : r)),
      } as ToleranceChain;
    },
    chainWorkingCopy: (chain) => ({
      header: chain.header,
      specification: chain.specification,
      chainRows: (chain.chainRows ?? []).map(normalizeRow),
    }),
  };
}

/** File operations that answer with the outcomes queued by the test, each when released. */
export function scriptedFiles() {
  const calls: { kind: 'save' | 'saveAs'; path: string | undefined; project: Project; release(o: SaveOutcome): void }[] = [];
  const answer = (kind: 'save' | 'saveAs', path: string | undefined, project: Project) =>
    new Promise<SaveOutcome>((release) => calls.push({ kind, path, project, release }));
  const files: StoreFiles = {
    saveProjectFile: (path, project) => answer('save', path, project),
    saveProjectFileAs: (project) => answer('saveAs', undefined, project),
  };
  return { files, calls };
}

export function makeStore(options: Partial<AppStoreOptions> & { files?: StoreFiles } = {}) {
  const now = steppingClock();
  const deps = { core: modelCore(), files: options.files ?? scriptedFiles().files, now, ...options.deps };
  return createAppStore({ storage: () => window.localStorage, start: createStartSignal(), ...options, deps });
}
