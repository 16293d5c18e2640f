// The globals that the desktop host injects into its own pages before any page script runs.

/** Options passed through to the host unchanged. */
export type InvokeOptions = Record<string, unknown>;

export interface HostBridge {
  /** Resolves with the host's value; rejects with the host's error text (a string, not an Error). */
  invoke(command: string, args?: Record<string, unknown>, options?: InvokeOptions): Promise<unknown>;
}

declare global {
  interface Window {
    __QUORVEL_DESKTOP__?: unknown;
    __QUORVEL_BRIDGE__?: HostBridge;
  }
}

/** Text a call rejects with when the page runs without the host. */
export const bridgeMissingError = 'desktop host bridge is not available';
