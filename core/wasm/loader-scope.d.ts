// What the Emscripten loader (3.1.6, MODULARIZE) holds in the scope of its --post-js files, for
// the type check of marshal.js and crossing.js (tsconfig.json). The names are the loader's.

interface QuorvelModuleScope {
  [name: string]: unknown;
  toLimitValue(value: unknown): unknown;
  _quorvel_crossing_input(count: number): number;
  _quorvel_crossing_texts(count: number): number;
  _quorvel_crossing_run(id: number): number;
}

declare var Module: QuorvelModuleScope;
// Views of the module's memory; the loader replaces them when the memory grows.
declare var HEAPU8: Uint8Array;
declare var HEAP32: Int32Array;
declare var HEAPF64: Float64Array;
declare function UTF8ToString(address: number): string;
declare var Emval: { toHandle(value: unknown): number };
