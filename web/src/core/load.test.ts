// The built page's road to the core module: the page document has begun compiling the binary and
// the loader instantiates that module; when that compile failed, the binary is fetched and
// compiled again; when it cannot be had at all, the load fails instead of waiting for ever.
import { afterEach, beforeEach, expect, it, vi } from 'vitest';

const setUpBinary = globalThis.__QUORVEL_WASM_BINARY__;
const binary = new Uint8Array(setUpBinary!);

/** A loader with no cached promise, as a fresh page has it. */
async function freshLoadCore() {
  vi.resetModules();
  return (await import('./load')).loadCore;
}

/** Marked handled at once, as the page document does, so a failure waits for the loader. */
function earlyCompile(compiling: Promise<WebAssembly.Module>) {
  compiling.catch(() => {});
  return compiling;
}

const fetchAnswering = (status: number) =>
  vi.fn(async () => new Response(status === 200 ? binary : 'not here', { status }));

beforeEach(() => {
  globalThis.__QUORVEL_WASM_BINARY__ = undefined;
});

afterEach(() => {
  globalThis.__QUORVEL_WASM_BINARY__ = setUpBinary;
  globalThis.__QUORVEL_CORE_COMPILE__ = undefined;
  vi.unstubAllGlobals();
});

it.each([
  { case: 'the early compile', early: () => WebAssembly.compile(binary), fetches: 0 },
  { case: 'a fetch after a failed early compile', early: () => Promise.reject(new TypeError('wrong type')), fetches: 1 },
])('loads a working module from $case', async ({ early, fetches }) => {
  const fetchMock = fetchAnswering(200);
  vi.stubGlobal('fetch', fetchMock);
  globalThis.__QUORVEL_CORE_COMPILE__ = earlyCompile(early());
  const loadCore = await freshLoadCore();
  const core = await loadCore();
  expect(core.translate('en-US', 'menu.file')).toBe('File');
  expect(await loadCore()).toBe(core);
  expect(fetchMock).toHaveBeenCalledTimes(fetches);
});

it('fails the load when neither the early compile nor the fetch gives a module', async () => {
  vi.stubGlobal('fetch', fetchAnswering(404));
  globalThis.__QUORVEL_CORE_COMPILE__ = earlyCompile(Promise.reject(new TypeError('wrong type')));
  const loadCore = await freshLoadCore();
  await expect(loadCore()).rejects.toThrow('404');
});
