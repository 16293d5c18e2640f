// The globals that the desktop host injects into its own pages before any page script runs.

/** Options passed through to the host unchanged. */
export type InvokeOptions = Record<string, unknown>;

/** The host asks the window to close; `ask` is false when no question can be answered (a logout). */
export interface CloseRequest {
  ask: boolean;
}

export interface HostBridge {
  /** Resolves with the host's value; rejects with the host's error text (a string, not an Error). */
  invoke(command: string, args?: Record<string, unknown>, options?: InvokeOptions): Promise<unknown>;
  /**
   * Makes `handler` the page's answer to the window's close requests: from then on the host
   * leaves closing to the page, which closes the window itself (`window.close()`) when it is
   * ready, or keeps it open. Null gives closing back to the host.
   */
  onCloseRequest?(handler: ((request: CloseRequest) => void) | null): void;
}

declare global {
  interface Window {
    __QUORVEL_DESKTOP__?: unknown;
    __QUORVEL_BRIDGE__?: HostBridge;
  }
}

/** Text a call rejects with when the page runs without the host. */
export const bridgeMissingError = 'desktop host bridge is not available';
