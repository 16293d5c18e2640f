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

/**
 * Rows for a stored chain, one per part code in order: linear, except that a code beginning with
 * "H" is a shaft-and-hole pair (laid on twice the lines of a linear row).
 */
export function rowsOfParts(parts: readonly string[]): Record<string, unknown>[] {
  return parts.map((part, i) =>
    part.startsWith('H')
      ? {
          id: part, no: i + 1, itemType: 'shaft-hole', partCode: part, shaftPartCode: `${part}s`,
          description: 'Mounting hole', shaftDescription: 'Locating pin',
          holeNominal: 3.4, holeTolerance: 0.05, shaftNominal: 3, shaftTolerance: 0.05,
        }
      : { id: part, no: i + 1, itemType: 'linear', partCode: part, description: `Part ${part} to base edge`, nominalDim: 10, dimTolerance: 0.1 },
  );
}
