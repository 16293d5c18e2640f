import type { CloseRequest } from './bridge';
import { commandKeys } from './commands';
import { invoke } from './invoke';

export async function setTitle(title: string): Promise<void> {
  await invoke(commandKeys.windowSetTitle, { title });
}

/**
 * Takes over the desktop window's close requests (its close button, Ctrl+W, Ctrl+Q, a logout):
 * `handler` runs instead, and the window stays open until the page calls `closeWindow`. Returns
 * a function that gives closing back to the host. Does nothing outside the desktop host.
 */
export function onCloseRequested(handler: (request: CloseRequest) => void): () => void {
  const bridge = window.__QUORVEL_BRIDGE__;
  if (typeof bridge?.onCloseRequest !== 'function') return () => {};
  bridge.onCloseRequest(handler);
  return () => bridge.onCloseRequest?.(null);
}

/** Closes the desktop window; the page is told first (beforeunload, pagehide) as for any close. */
export function closeWindow(): void {
  window.close();
}
