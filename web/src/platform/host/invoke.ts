import { bridgeMissingError, type InvokeOptions } from './bridge';

/**
 * Sends one command to the host. Resolves with the host's value; rejects with the host's error
 * text as it stands (a string), or with `bridgeMissingError` outside the desktop host.
 */
export function invoke<T = unknown>(
  command: string,
  args: Record<string, unknown> = {},
  options?: InvokeOptions,
): Promise<T> {
  const bridge = window.__QUORVEL_BRIDGE__;
  if (!bridge || typeof bridge.invoke !== 'function') return Promise.reject(bridgeMissingError);
  return bridge.invoke(command, withoutUndefined(args), options) as Promise<T>;
}

// An optional field left undefined is left out, so the host sees it as absent rather than null.
function withoutUndefined(args: Record<string, unknown>): Record<string, unknown> {
  return Object.fromEntries(Object.entries(args).filter(([, value]) => value !== undefined));
}
