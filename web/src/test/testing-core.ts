// The test module (core/wasm/testing): the core's functions that only tests call, loaded once
// beside the page's module.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import createQuorvelCoreTesting from '@wasm/quorvel-core-testing.mjs';

// Vitest runs from web/; the module's own loader cannot fetch the binary in Node.
const wasmBinary = readFileSync(resolve(process.cwd(), '../build/wasm/quorvel-core-testing.wasm'));
export const testingCore = await createQuorvelCoreTesting({ wasmBinary });
