// The core module, loaded once before anything else on the page. Every call afterwards is
// synchronous.
import type { QuorvelCore } from '@wasm/quorvel-core.mjs';
import { loadCore } from './load';

export { loadCore };
export const core: QuorvelCore = await loadCore();
export type * from '@wasm/quorvel-core.mjs';
