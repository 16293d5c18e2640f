// A small harness for benchmarks of the core module in Node: load the module once, run named
// cases for a fixed time each and report calls per second.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const wasmDir = fileURLToPath(new URL('../../build/wasm/', import.meta.url));

/** The page's module, or with `name` "quorvel-core-testing" the test module beside it. */
export async function loadCore(name = 'quorvel-core') {
  const { default: createModule } = await import(`${wasmDir}${name}.mjs`);
  // The loader's own fetch of the binary does not work in Node.
  return createModule({ wasmBinary: readFileSync(`${wasmDir}${name}.wasm`) });
}

/**
 * Runs `body(i)` in batches until `seconds` have passed (after a short warm-up) and returns the
 * calls per second. `body` must do one call per invocation.
 */
export function measure(body, { seconds = 1, batch = 1000 } = {}) {
  for (let i = 0; i < batch; i++) body(i);
  let calls = 0;
  const start = process.hrtime.bigint();
  const limit = BigInt(Math.round(seconds * 1e9));
  let elapsed = 0n;
  while (elapsed < limit) {
    for (let i = 0; i < batch; i++) body(calls + i);
    calls += batch;
    elapsed = process.hrtime.bigint() - start;
  }
  return calls / (Number(elapsed) / 1e9);
}

/** Runs every case `{ name, run(core) → body }` and prints one line per case. */
export async function runCases(cases, options) {
  const core = await loadCore();
  const results = [];
  for (const { name, setup } of cases) {
    const rate = measure(setup(core), options);
    results.push({ name, callsPerSecond: Math.round(rate) });
    console.log(`${name.padEnd(44)} ${Math.round(rate).toLocaleString('en-US').padStart(12)} calls/s`);
  }
  return results;
}
