// Loading the core module: one cached promise, so that the page can start the download before
// the rest of its code is evaluated and await it where the store is created.
import createQuorvelCore, { type QuorvelCore } from '@wasm/quorvel-core.mjs';
import wasmUrl from '@wasm/quorvel-core.wasm?url';

declare global {
  // Set by the test set-up in Node, where the loader cannot fetch the binary itself.
  var __QUORVEL_WASM_BINARY__: Uint8Array | undefined;
}

let loading: Promise<QuorvelCore> | undefined;

export function loadCore(): Promise<QuorvelCore> {
  const wasmBinary = globalThis.__QUORVEL_WASM_BINARY__;
  loading ??= createQuorvelCore(wasmBinary ? { wasmBinary } : { locateFile: () => wasmUrl });
  return loading;
}
