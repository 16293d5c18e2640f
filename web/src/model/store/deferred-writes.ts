// Web-storage writes held off the keystroke: serialising and writing a long project costs a
// frame's worth of time, so the latest state is written once edits pause, and at once when the
// page is hidden or about to close, so that nothing typed is lost on quit.
import type { PersistStorage } from 'zustand/middleware';

/** Edits this close together share one write. */
export const writePause = 300;

export interface DeferredStorage<S> extends PersistStorage<S> {
  /** Writes the held state now, if there is one. */
  flush(): void;
  /** Drops the held state unwritten: the stored copy already is what it should be. */
  discard(): void;
}

/**
 * The storage with `setItem` held back until `pause` ms pass without another; `getItem` and
 * `removeItem` first settle the held write so that they never see or leave an older state.
 */
export function deferredWrites<S>(storage: PersistStorage<S>, pause = writePause): DeferredStorage<S> {
  let held: Parameters<PersistStorage<S>['setItem']> | undefined;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const discard = () => {
    clearTimeout(timer);
    timer = undefined;
    held = undefined;
  };
  const flush = () => {
    clearTimeout(timer);
    timer = undefined;
    const write = held;
    held = undefined;
    if (write) void storage.setItem(...write);
  };
  return {
    getItem(name) {
      flush();
      return storage.getItem(name);
    },
    setItem(name, value) {
      held = [name, value];
      clearTimeout(timer);
      timer = setTimeout(flush, pause);
    },
    removeItem(name) {
      discard();
      return storage.removeItem(name);
    },
    flush,
    discard,
  };
}

/** As long as the host waits for a closing page before it closes the window itself. */
const handOverLimitMs = 10_000;

/**
 * Resolves once the browser's storage process holds every web-storage write made before the
 * call. WebKit hands a page's writes to that process without waiting for it, so a desktop window
 * closed before the process read them takes them with it. IndexedDB's requests travel the same
 * way to the same queue, behind those writes: its answer to one comes after they were taken.
 * Resolves at once where there is no IndexedDB to ask, and after `limitMs` where the process does
 * not answer: a storage process that hangs must not keep the window open for good.
 */
export async function writesHandedOver(
  databases: IDBFactory | undefined = globalThis.indexedDB,
  limitMs = handOverLimitMs,
): Promise<void> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const givenUp = new Promise<void>((resolve) => (timer = setTimeout(resolve, limitMs)));
  try {
    await Promise.race([databases?.databases?.(), givenUp]);
  } catch {
    // An engine that refuses the question has nothing to wait for.
  } finally {
    clearTimeout(timer);
  }
}

/**
 * Calls `flush` whenever the page may be left: hidden (another tab, a minimised window, a
 * phone's app switcher, where no unload event may follow), hidden for good, or asked to unload.
 */
export function flushWhenPageLeaves(flush: () => void, target: Window = window): () => void {
  const onVisibility = () => {
    if (target.document.visibilityState === 'hidden') flush();
  };
  target.addEventListener('pagehide', flush);
  target.addEventListener('beforeunload', flush);
  target.document.addEventListener('visibilitychange', onVisibility);
  return () => {
    target.removeEventListener('pagehide', flush);
    target.removeEventListener('beforeunload', flush);
    target.document.removeEventListener('visibilitychange', onVisibility);
  };
}
