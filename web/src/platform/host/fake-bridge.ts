// A stand-in for the desktop host in page tests: answers commands through handlers and records
// every call. A handler that throws a string makes the call reject with that text, as the host's
// bridge does.
import type { CloseRequest, HostBridge } from './bridge';

interface RecordedCall {
  command: string;
  args: Record<string, unknown>;
}

type CommandHandler = (args: Record<string, unknown>) => unknown;

export interface FakeHost {
  calls: RecordedCall[];
  /** Commands that have no handler answer null. */
  handle(command: string, handler: CommandHandler): void;
  /** Asks the window to close as the host does; false when the page has not taken closing over. */
  requestClose(request: CloseRequest): boolean;
  uninstall(): void;
}

export function installFakeHost(): FakeHost {
  const handlers = new Map<string, CommandHandler>();
  const calls: RecordedCall[] = [];
  let closeHandler: ((request: CloseRequest) => void) | null = null;
  const bridge: HostBridge = {
    onCloseRequest: (handler) => void (closeHandler = handler),
    async invoke(command, args = {}) {
      // The real channel carries JSON, so the handler sees a copy.
      const copied = JSON.parse(JSON.stringify(args)) as Record<string, unknown>;
      calls.push({ command, args: copied });
      const handler = handlers.get(command);
      return handler ? handler(copied) : null;
    },
  };
  window.__QUORVEL_DESKTOP__ = true;
  window.__QUORVEL_BRIDGE__ = bridge;
  return {
    calls,
    handle: (command, handler) => void handlers.set(command, handler),
    requestClose(request) {
      if (!closeHandler) return false;
      closeHandler(request);
      return true;
    },
    uninstall() {
      delete window.__QUORVEL_DESKTOP__;
      delete window.__QUORVEL_BRIDGE__;
    },
  };
}
