// Benchmark of the store's edit path in Node: `node bench/store-bench.mjs` from web/.
// Vite loads the TypeScript sources with the page's own configuration.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { createServer } from 'vite';

const webDir = fileURLToPath(new URL('..', import.meta.url));
const wasmFile = new URL('../../build/wasm/quorvel-core.wasm', import.meta.url);
// The module's own loader cannot fetch the binary in Node.
globalThis.__QUORVEL_WASM_BINARY__ = readFileSync(wasmFile);

const server = await createServer({
  root: webDir,
  configFile: `${webDir}vite.config.ts`,
  logLevel: 'error',
  appType: 'custom',
  server: { middlewareMode: true, hmr: false, ws: false },
});
try {
  const { runStoreEditBench, withoutEngine } = await server.ssrLoadModule('/bench/store-edit-bench.ts');
  const { core } = await server.ssrLoadModule('/src/core/index.ts');
  const report = (label, r) =>
    console.log(
      `${label}, ${r.rows} rows, ${r.edits} edits: median ${r.medianMs.toFixed(3)} ms, ` +
        `p95 ${r.p95Ms.toFixed(3)} ms, envelope ${r.envelopeBytes} bytes`,
    );
  runStoreEditBench(core, 200, 200); // warm-up
  report('updateChainRow to persisted state', runStoreEditBench(core));
  report('the same without the engine call', runStoreEditBench(withoutEngine(core)));
} finally {
  await server.close();
}
