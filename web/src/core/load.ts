// Loading the core module: one cached promise, so that the page can start the download before
// the rest of its code is evaluated and await it where the store is created.
import createQuorvelCore, { type QuorvelCore, type QuorvelCoreOptions } from '@wasm/quorvel-core.mjs';
import wasmUrl from '@wasm/quorvel-core.wasm?url';

declare global {
  // Set by the test set-up in Node, where the loader cannot fetch the binary itself.
  var __QUORVEL_WASM_BINARY__: Uint8Array | undefined;
  // Set by the built page document before any module is parsed: the binary compiling while the
  // page's scripts download and parse (see coreCompileScript in vite.config.ts).
  var __QUORVEL_CORE_COMPILE__: Promise<WebAssembly.Module> | undefined;
}

let loading: Promise<QuorvelCore> | undefined;

/** The binary fetched whole and compiled: also where a server gives it the wrong type. */
async function compileFetched(): Promise<WebAssembly.Module> {
  const response = await fetch(wasmUrl, { credentials: 'same-origin' });
  if (!response.ok) throw new Error(`failed to load the core module (${response.status})`);
  return WebAssembly.compile(await response.arrayBuffer());
}

/**
 * Instantiates the module that the page document started compiling; should that compile have
 * failed, the binary is fetched and compiled again. `failed` rejects with the error when the
 * module cannot be had, since the loader would otherwise wait for it for ever.
 */
function fromEarlyCompile(compiling: Promise<WebAssembly.Module>) {
  let fail: (error: unknown) => void = () => {};
  const failed = new Promise<never>((_, reject) => (fail = reject));
  const options: QuorvelCoreOptions = {
    instantiateWasm(imports, receive) {
      compiling
        .catch(compileFetched)
        .then((module) => WebAssembly.instantiate(module, imports))
        .then(receive, fail);
      return {};
    },
  };
  return { options, failed };
}

export function loadCore(): Promise<QuorvelCore> {
  if (loading) return loading;
  const wasmBinary = globalThis.__QUORVEL_WASM_BINARY__;
  const compiling = globalThis.__QUORVEL_CORE_COMPILE__;
  if (wasmBinary) loading = createQuorvelCore({ wasmBinary });
  else if (compiling) {
    const { options, failed } = fromEarlyCompile(compiling);
    loading = Promise.race([createQuorvelCore(options), failed]);
  } else loading = createQuorvelCore({ locateFile: () => wasmUrl });
  return loading;
}
