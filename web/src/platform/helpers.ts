// How the page tells the desktop host from a plain browser, and how it reaches the outside world
// in either. The host bindings are loaded on first use only, so a browser run never loads them.

/** True inside the desktop host; evaluated on every call. */
export function isDesktopShell(): boolean {
  return typeof window !== 'undefined' && Boolean(window.__QUORVEL_DESKTOP__);
}

/**
 * Opens `url` in the system browser (desktop) or a new tab without opener or referrer. A refusal
 * by the host fails the returned promise; nothing is logged or shown here.
 */
export async function openExternalUrl(url: string): Promise<void> {
  if (isDesktopShell()) {
    const { openUrl } = await import('./host/opener');
    await openUrl(url);
    return;
  }
  window.open(url, '_blank', 'noopener,noreferrer');
}

/**
 * The JSON value that the host fetched from `url`, of any shape. Fails with the host's error
 * text unchanged. Desktop only: callers use a plain fetch in a browser. No time-out of its own;
 * the host bounds the exchange.
 */
export async function httpGetJson(url: string): Promise<unknown> {
  const host = await import('./host/http');
  return host.httpGetJson(url);
}

/** Runs `operation` and drops whatever it throws. */
export function runIgnoringErrors(operation: () => void): void {
  try {
    operation();
  } catch {
    // Callers use this for best-effort changes whose failure leaves nothing to repair.
  }
}
