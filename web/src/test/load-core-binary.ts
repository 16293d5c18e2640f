import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';

// Vitest runs from web/; the module's own loader cannot fetch the binary in Node.
globalThis.__QUORVEL_WASM_BINARY__ = readFileSync(resolve(process.cwd(), '../build/wasm/quorvel-core.wasm'));
