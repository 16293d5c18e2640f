// What the core module exports, as the page sees it: one declaration file per bindings file,
// kept beside them. A page test round-trips the records so the two cannot drift apart.

import type { EngineExports } from './engine';
import type { I18nExports } from './i18n';
import type { ModelExports } from './model';
import type { ReportsExports } from './reports';
import type { VisualsExports } from './visuals';

export type * from './engine';
export type * from './i18n';
export type * from './model';
export type * from './reports';
export type * from './visuals';

export interface QuorvelCore extends EngineExports, I18nExports, ModelExports, ReportsExports, VisualsExports {}


export interface QuorvelCoreOptions {
  wasmBinary?: ArrayBuffer | Uint8Array;
  locateFile?: (path: string, prefix: string) => string;
  /**
   * Instantiates the module in place of the loader: called with the imports, it hands the
   * instance to `receive` once it exists and returns an empty object at once.
   */
  instantiateWasm?: (
    imports: WebAssembly.Imports,
    receive: (instance: WebAssembly.Instance) => void,
  ) => Record<string, never>;
}

declare function createQuorvelCore(options?: QuorvelCoreOptions): Promise<QuorvelCore>;
export default createQuorvelCore;
