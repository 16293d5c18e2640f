// One row edit on a 200-row chain, from the call until the state is in web storage.
import { createAppStore } from '../src/model/store/create';
import { createStartSignal } from '../src/model/store/start';
import { core as wasmCore } from '../src/core';
import { steppingClock } from '../src/model/store/test-kit';
import type { StoreCore } from '../src/model/store/types';

/** Web storage kept in memory: the store still serialises the whole envelope on every write. */
class MemoryStorage implements Storage {
  private readonly items = new Map<string, string>();
  bytesWritten = 0;
  get length() {
    return this.items.size;
  }
  clear() {
    this.items.clear();
  }
  getItem(key: string) {
    return this.items.get(key) ?? null;
  }
  key(index: number) {
    return [...this.items.keys()][index] ?? null;
  }
  removeItem(key: string) {
    this.items.delete(key);
  }
  setItem(key: string, value: string) {
    this.bytesWritten = value.length;
    this.items.set(key, String(value));
  }
}

export interface BenchResult {
  rows: number;
  edits: number;
  medianMs: number;
  p95Ms: number;
  envelopeBytes: number;
}

/** The same core with the engine call replaced by a fixed answer: the store's own share. */
export function withoutEngine(core: StoreCore): StoreCore {
  let fixed: ReturnType<StoreCore['analyzeChain']> | undefined;
  return { ...core, analyzeChain: (copy) => (fixed ??= core.analyzeChain(copy)) };
}

export function runStoreEditBench(core: StoreCore = wasmCore, rows = 200, edits = 1000): BenchResult {
  const storage = new MemoryStorage();
  const files = {
    saveProjectFile: () => Promise.resolve({ status: 'cancelled' as const }),
    saveProjectFileAs: () => Promise.resolve({ status: 'cancelled' as const }),
  };
  const { api } = createAppStore({
    deps: { core, files, now: steppingClock() },
    storage: () => storage,
    start: createStartSignal(),
  });
  while (api.getState().chainRows.length < rows) api.getState().addChainRow();
  api.getState().chainRows.forEach((row, i) => {
    if (row.itemType !== 'linear') return;
    api.getState().updateChainRow(row.id, { nominalDim: 1 + i, dimTolerance: 0.05, direction: i % 2 ? -1 : 1 });
  });

  const ids = api.getState().chainRows.map((r) => r.id);
  const times: number[] = [];
  for (let i = 0; i < edits; i++) {
    const id = ids[(i * 37) % ids.length]!;
    const t0 = performance.now();
    api.getState().updateChainRow(id, { dimTolerance: 0.01 + (i % 9) * 0.001 });
    times.push(performance.now() - t0);
  }
  const stored = JSON.parse(storage.getItem('quorvel-app')!);
  if (stored.state.project.chains[0].chainRows.length !== rows) {
    throw new Error('the edits did not reach web storage');
  }
  times.sort((a, b) => a - b);
  return {
    rows,
    edits,
    medianMs: times[Math.floor(edits / 2)]!,
    p95Ms: times[Math.floor(edits * 0.95)]!,
    envelopeBytes: storage.bytesWritten,
  };
}
