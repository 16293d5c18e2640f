// analyzeChain through the WebAssembly module from Node against the native build of the same
// chains in the same run: ns per row for 10, 200 and 1,000 rows, and the ratio. Row ids are
// 36-character UUIDs, as the page makes them; core/bench builds the same chains. Each side
// reports its best sample: on a shared machine the others' load only ever adds time.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { loadCore } from './harness.mjs';

const ROW_COUNTS = [10, 200, 1000];
const ROUNDS = 3;
const nativeBench = fileURLToPath(new URL('../../build/native/core/bench/core_bench', import.meta.url));

// The chain of core/bench/analysis_bench.cpp, as page records.
function chainOf(rowCount) {
  const chainRows = [];
  for (let i = 0; i < rowCount; i += 1) {
    const pair = i % 3 === 2;
    chainRows.push({
      id: crypto.randomUUID(), itemType: pair ? 'shaft-hole' : 'linear', no: i + 1,
      partCode: `P${i}`, description: 'bench row', shaftPartCode: '', shaftDescription: '',
      nominalDim: pair ? null : 8 + (i % 7) * 0.1, dimTolerance: pair ? null : 0.05,
      direction: i % 2 === 0 ? 1 : -1, cp: 1,
      holeNominal: pair ? 3.4 : null, holeTolerance: pair ? 0.05 : null, holeCp: 1,
      shaftNominal: pair ? 3 : null, shaftTolerance: pair ? 0.05 : null, shaftCp: 1,
      ...(pair ? { shaftHoleAlign: 'center', shaftHoleOrder: 'hole-first' } : {}),
    });
  }
  return {
    header: {},
    specification: { lowerLimit: -1, upperLimit: 1, targetCpk: 1.5, objectiveType: 'limits' },
    chainRows,
  };
}

const best = (values) => Math.min(...values);

function moduleNsPerRow(core, copy, rowCount) {
  const calls = Math.max(200, Math.round(400_000 / rowCount));
  for (let i = 0; i < calls / 4; i += 1) core.analyzeChain(copy); // warm-up
  const samples = [];
  for (let round = 0; round < 7; round += 1) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < calls; i += 1) core.analyzeChain(copy);
    samples.push(Number(process.hrtime.bigint() - start) / calls / rowCount);
  }
  return best(samples);
}

function nativeNsPerRow() {
  if (!existsSync(nativeBench)) return undefined;
  const filter = `BM_AnalyzeChain/(${ROW_COUNTS.join('|')})$`;
  const text = execFileSync(nativeBench, [
    `--benchmark_filter=${filter}`, '--benchmark_format=json', '--benchmark_repetitions=3',
  ]);
  const perRow = new Map();
  for (const run of JSON.parse(text).benchmarks) {
    if (run.run_type !== 'iteration') continue;
    const rowCount = Number(run.run_name.split('/')[1]);
    const nsPerRow = run.real_time / rowCount; // real_time is in ns
    perRow.set(rowCount, Math.min(perRow.get(rowCount) ?? Infinity, nsPerRow));
  }
  return perRow;
}

const core = await loadCore();
const copies = new Map(ROW_COUNTS.map((rowCount) => [rowCount, chainOf(rowCount)]));
const module = new Map(ROW_COUNTS.map((rowCount) => [rowCount, []]));
const native = new Map(ROW_COUNTS.map((rowCount) => [rowCount, []]));
// Interleaved rounds, so that a busy machine weighs on both sides alike.
for (let round = 0; round < ROUNDS; round += 1) {
  for (const rowCount of ROW_COUNTS) module.get(rowCount).push(moduleNsPerRow(core, copies.get(rowCount), rowCount));
  const nativeRound = nativeNsPerRow();
  for (const rowCount of ROW_COUNTS) if (nativeRound) native.get(rowCount).push(nativeRound.get(rowCount));
}
for (const rowCount of ROW_COUNTS) {
  const viaModule = best(module.get(rowCount));
  const nativeSamples = native.get(rowCount);
  const line = `analyzeChain, ${String(rowCount).padStart(4)} rows: module ${viaModule.toFixed(0)} ns per row`;
  if (nativeSamples.length === 0) {
    console.log(`${line} (no native build at ${nativeBench})`);
    continue;
  }
  const viaNative = best(nativeSamples);
  console.log(`${line}, native ${viaNative.toFixed(0)} ns per row, ratio ${(viaModule / viaNative).toFixed(2)}`);
}
