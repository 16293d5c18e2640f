import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { flushWhenPageLeaves, writePause, writesHandedOver } from './deferred-writes';
import { makeStore } from './test-kit';

const key = 'quorvel-app';
const storedTolerance = () =>
  JSON.parse(localStorage.getItem(key) ?? 'null')?.state.project.chains[0].chainRows[0].dimTolerance;

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

/** A store holding its writes, flushed as the page does, and a keystroke-like edit. */
function deferredStore() {
  const store = makeStore({ deferWrites: true });
  const stopFlushing = flushWhenPageLeaves(store.flushStorage);
  const type = (tolerance: number) =>
    store.api.getState().updateChainRow(store.api.getState().chainRows[0]!.id, { dimTolerance: tolerance });
  return { ...store, type, stopFlushing };
}

describe('deferred web-storage writes', () => {
  it('writes a burst of edits once, with the last state, after the pause', () => {
    const { type, stopFlushing } = deferredStore();
    const setItem = vi.spyOn(Storage.prototype, 'setItem');
    for (const tolerance of [0.1, 0.12, 0.123]) {
      type(tolerance);
      vi.advanceTimersByTime(writePause - 1);
    }
    expect(setItem).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(setItem).toHaveBeenCalledTimes(1);
    expect(storedTolerance()).toBe(0.123);
    stopFlushing();
  });

  it.each([
    ['the page is hidden for good', () => window.dispatchEvent(new Event('pagehide'))],
    ['the page is asked to unload', () => window.dispatchEvent(new Event('beforeunload'))],
    [
      'the page is hidden',
      () => {
        vi.spyOn(document, 'visibilityState', 'get').mockReturnValue('hidden');
        document.dispatchEvent(new Event('visibilitychange'));
      },
    ],
  ])('writes the held state at once when %s', (_when, leave) => {
    const { type, stopFlushing } = deferredStore();
    type(0.3);
    leave();
    expect(storedTolerance()).toBe(0.3);
    stopFlushing();
  });

  it('keeps holding while the page is shown again, and a restarted store reads the last edit', () => {
    const { type, stopFlushing } = deferredStore();
    type(0.4);
    document.dispatchEvent(new Event('visibilitychange'));
    expect(storedTolerance()).toBeUndefined();
    window.dispatchEvent(new Event('pagehide'));
    stopFlushing();
    expect(makeStore().api.getState().chainRows[0]!.dimTolerance).toBe(0.4);
  });
});

describe('waiting for the written copy to leave the page', () => {
  it('waits for the storage process to answer behind the writes', async () => {
    let answer: () => void = () => {};
    const databases = vi.fn(() => new Promise<IDBDatabaseInfo[]>((resolve) => (answer = () => resolve([]))));
    let settled = false;
    const waiting = writesHandedOver({ databases } as unknown as IDBFactory).then(() => (settled = true));
    await Promise.resolve();
    expect(databases).toHaveBeenCalledTimes(1);
    expect(settled).toBe(false);
    answer();
    await waiting;
    expect(settled).toBe(true);
  });

  it('goes on after its limit when the storage process never answers', async () => {
    const databases = vi.fn(() => new Promise<IDBDatabaseInfo[]>(() => {}));
    let settled = false;
    const waiting = writesHandedOver({ databases } as unknown as IDBFactory, 5_000).then(() => (settled = true));
    await vi.advanceTimersByTimeAsync(4_999);
    expect(settled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    await waiting;
    expect(settled).toBe(true);
  });

  it.each([
    { name: 'no IndexedDB', factory: undefined },
    { name: 'no list of databases', factory: {} },
    { name: 'a refused question', factory: { databases: () => Promise.reject(new DOMException('denied')) } },
    { name: 'a question that throws', factory: { databases: () => { throw new TypeError('closed'); } } },
  ])('goes on at once with $name', async ({ factory }) => {
    await expect(writesHandedOver(factory as unknown as IDBFactory | undefined)).resolves.toBeUndefined();
  });
});
