// What a stored copy in web storage must look like to be restored whole. A copy of any other
// shape (cut short, written by another version, or not this page's at all) may still hold work
// worth more than the seed shown in its place, so it is never taken for "nothing stored".

/** The web-storage key of the store's envelope, and the version of the state it holds. */
export const storeStorageKey = 'quorvel-app';
export const storeVersion = 0;

export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** Missing and null alike: a member that is not there. */
const isAbsent = (value: unknown) => value === undefined || value === null;

/**
 * empty: nothing stored, or an envelope without a state (the first start); state: the envelope's
 * state; unreadable: a stored text that is there but cannot be restored whole.
 */
type StoredRead =
  | { kind: 'empty' }
  | { kind: 'state'; state: Record<string, unknown> }
  | { kind: 'unreadable' };

const envelopeMembers = new Set(['state', 'version']);

/** Classifies the stored text of the envelope. Never throws. */
export function readStoredText(text: string | null): StoredRead {
  if (text === null) return { kind: 'empty' };
  let envelope: unknown;
  try {
    envelope = JSON.parse(text);
  } catch {
    return { kind: 'unreadable' };
  }
  if (!isRecord(envelope)) return { kind: 'unreadable' };
  if (Object.keys(envelope).some((member) => !envelopeMembers.has(member))) return { kind: 'unreadable' };
  // No migration exists: a state of another version, older or newer, is kept for that version.
  if (!isAbsent(envelope.version) && envelope.version !== storeVersion) return { kind: 'unreadable' };
  if (isAbsent(envelope.state)) return { kind: 'empty' };
  if (!isRecord(envelope.state)) return { kind: 'unreadable' };
  return { kind: 'state', state: envelope.state };
}

const isOptionalRecord = (value: unknown) => isAbsent(value) || isRecord(value);

function isWholeChain(chain: unknown): boolean {
  if (!isRecord(chain) || !isOptionalRecord(chain.header) || !isOptionalRecord(chain.specification)) return false;
  const rows = chain.chainRows;
  return isAbsent(rows) || (Array.isArray(rows) && rows.every(isRecord));
}

/**
 * Whether a stored project can be restored without dropping any of it: a record with a list of
 * at least one chain, whose parts are records and lists where records and lists belong. Fields
 * that are missing are filled with their defaults; values of the wrong type inside a row or a
 * header are kept as they are by the normalisation.
 */
export function isWholeProject(project: unknown): project is Record<string, unknown> & { chains: unknown[] } {
  if (!isRecord(project) || !Array.isArray(project.chains) || project.chains.length === 0) return false;
  return project.chains.every(isWholeChain);
}
