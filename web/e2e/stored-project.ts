// A project for the page's web storage, written by hand the way an older run would have left it:
// the page completes every chain, row and header with its defaults when it starts.
export interface StoredChain {
  id: string;
  header?: Record<string, string>;
  specification?: Record<string, unknown>;
  chainRows?: Record<string, unknown>[];
}

export function storedProject(
  projectName: string,
  chains: StoredChain[],
  state: Record<string, unknown> = {},
): Record<string, string> {
  const at = '2026-01-02T03:04:05.000Z';
  const project = { version: 6, projectName, createdAt: at, updatedAt: at, chains };
  return { 'quorvel-app': JSON.stringify({ state: { project, activeChainId: chains[0]?.id, ...state }, version: 0 }) };
}
