// analyzeChain through the WebAssembly module from Node: ns per row for 10 and 1,000 rows.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const wasmDir = new URL('../../build/wasm/', import.meta.url);
const { default: createQuorvelCore } = await import(new URL('quorvel-core.mjs', wasmDir).href);
const core = await createQuorvelCore({ wasmBinary: readFileSync(fileURLToPath(new URL('quorvel-core.wasm', wasmDir))) });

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

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

for (const rowCount of [10, 1000]) {
  const copy = chainOf(rowCount);
  const calls = rowCount === 10 ? 20000 : 500;
  for (let i = 0; i < calls / 10; i += 1) core.analyzeChain(copy); // warm-up
  const samples = [];
  for (let round = 0; round < 7; round += 1) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < calls; i += 1) core.analyzeChain(copy);
    samples.push(Number(process.hrtime.bigint() - start) / calls);
  }
  const perCall = median(samples);
  console.log(
    `analyzeChain via module, ${rowCount} rows: ${(perCall / 1000).toFixed(1)} µs per call, ${(perCall / rowCount).toFixed(0)} ns per row`,
  );
}
