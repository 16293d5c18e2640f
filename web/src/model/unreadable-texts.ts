// Texts typed into a chain's number fields that read as no number. The field holds null (a
// limit "NA") in the project; the text is kept beside it, never in a project file, so that the
// field shows it again, marked, when it is mounted again (a row scrolled back into view, a chain
// selected again, a restart), and so that the results and the reports know the chain rests on
// input that was not read.
import type { ChainRow, Specification } from '../core';
import { isRecord } from './store/stored-shape';

/** A number field of a chain: one of a row's, or one of the specification's. */
export interface FieldPlace {
  /** The row, for a row's field; absent for a field of the specification. */
  rowId?: string;
  field: string;
}

export interface UnreadableText extends FieldPlace {
  chainId: string;
  text: string;
}

/** The parts of a chain that say which number fields it shows and what they hold. */
export interface ChainFields {
  specification: Specification;
  chainRows: readonly ChainRow[];
}

const linearFields = ['no', 'nominalDim', 'dimTolerance', 'cp'];
const memberFields = {
  hole: ['holeNominal', 'holeTolerance', 'holeCp'],
  shaft: ['shaftNominal', 'shaftTolerance', 'shaftCp'],
};
const limitFields = ['lowerLimit', 'upperLimit'];
const gasketFields = ['gasketNominalGap', 'gasketTolerance', 'gasketMinCompressionPct', 'gasketMaxCompressionPct'];

/** The number fields a row shows, in the order of its cells (a pair's in its member order). */
export function rowNumberFields(row: ChainRow): readonly string[] {
  if (row.itemType !== 'shaft-hole') return linearFields;
  const members = row.shaftHoleOrder === 'shaft-first' ? [memberFields.shaft, memberFields.hole] : [memberFields.hole, memberFields.shaft];
  return ['no', ...members.flat()];
}

/** The number fields of the specification that the workspace shows, in their order. */
export function specificationNumberFields(specification: Specification): readonly string[] {
  return [...(specification.objectiveType === 'gasket-compression' ? gasketFields : limitFields), 'targetCpk'];
}

const isEmpty = (value: unknown) => value === null || value === undefined || value === 'NA';

function isShownAt(place: FieldPlace, specification: Specification, row: ChainRow | undefined): boolean {
  if (place.rowId === undefined) return specificationNumberFields(specification).includes(place.field);
  return row !== undefined && rowNumberFields(row).includes(place.field);
}

function valueAt(place: FieldPlace, specification: Specification, row: ChainRow | undefined): unknown {
  return place.rowId === undefined ? specification[place.field as keyof Specification] : row?.[place.field as keyof ChainRow];
}

const rowById = (chain: ChainFields, rowId: string | undefined) =>
  rowId === undefined ? undefined : chain.chainRows.find((r) => r.id === rowId);

/**
 * Whether a text at `place` still stands: its field is shown (its row is there and of a type
 * that has the field; a limit outside gasket mode, a gasket field in it) and holds no value.
 * Any other text is stale: the value was typed over, the row removed, the type or mode changed.
 */
export function fieldStands(place: FieldPlace, chain: ChainFields): boolean {
  return standsBeside(place, chain.specification, rowById(chain, place.rowId));
}

function standsBeside(place: FieldPlace, specification: Specification, row: ChainRow | undefined): boolean {
  return isShownAt(place, specification, row) && isEmpty(valueAt(place, specification, row));
}

/**
 * The chain with the fields at `places` empty, where they hold a default instead: reading a
 * chain completes an empty Cp with 1 and an empty target with 1.5, which would hide the text of
 * such a field (and its missing value) once the chain is active again or restored.
 */
export function emptiedAt<C extends ChainFields>(chain: C, places: readonly FieldPlace[]): C {
  if (places.length === 0) return chain;
  let { specification, chainRows } = chain;
  for (const place of places) {
    const empty = place.field === 'lowerLimit' || place.field === 'upperLimit' ? 'NA' : null;
    if (place.rowId === undefined) {
      if (isShownAt(place, specification, undefined)) specification = { ...specification, [place.field]: empty };
      continue;
    }
    const index = chainRows.findIndex((r) => r.id === place.rowId);
    if (index < 0 || !isShownAt(place, specification, chainRows[index])) continue;
    chainRows = chainRows.map((row, i) => (i === index ? { ...row, [place.field]: empty } : row));
  }
  return { ...chain, specification, chainRows };
}

/** `copy`, read from `chain`, with the fields of the chain's standing texts among `texts` kept empty. */
export function copyKeepingTexts<C extends ChainFields>(copy: C, chainId: string, chain: ChainFields, texts: readonly UnreadableText[]): C {
  return emptiedAt(copy, textsOf(texts, chainId).filter((text) => fieldStands(text, chain)));
}

const samePlace = (a: FieldPlace, b: FieldPlace) => a.field === b.field && a.rowId === b.rowId;

export function textAt(texts: readonly UnreadableText[], chainId: string, place: FieldPlace): string | undefined {
  return texts.find((t) => t.chainId === chainId && samePlace(t, place))?.text;
}

/** The texts of one chain, in the order they were typed. */
export function textsOf(texts: readonly UnreadableText[], chainId: string): UnreadableText[] {
  return texts.filter((t) => t.chainId === chainId);
}

/**
 * The texts with the one at `place` set to `text`, or forgotten when `text` is undefined. A text
 * is kept only where it stands (see `fieldStands`). The very same list when nothing changes.
 */
export function withText(
  texts: readonly UnreadableText[],
  chainId: string,
  place: FieldPlace,
  text: string | undefined,
  chain: ChainFields,
): readonly UnreadableText[] {
  const index = texts.findIndex((t) => t.chainId === chainId && samePlace(t, place));
  if (text === undefined || !fieldStands(place, chain)) return index < 0 ? texts : texts.filter((_, i) => i !== index);
  if (index >= 0 && texts[index]!.text === text) return texts;
  const entry: UnreadableText = { chainId, ...(place.rowId === undefined ? {} : { rowId: place.rowId }), field: place.field, text };
  return index < 0 ? [...texts, entry] : texts.map((t, i) => (i === index ? entry : t));
}

/** The texts without those of `chainId` that no longer stand; the very same list when all do. */
export function keepStanding(texts: readonly UnreadableText[], chainId: string, chain: ChainFields): readonly UnreadableText[] {
  if (!texts.some((t) => t.chainId === chainId)) return texts;
  const kept = texts.filter((t) => t.chainId !== chainId || fieldStands(t, chain));
  return kept.length === texts.length ? texts : kept;
}

/** The texts among `texts` that stand in their chains (see `fieldStands`); one per field, the first. */
export function standingTexts(texts: readonly UnreadableText[], chains: readonly ({ id: string } & ChainFields)[]): UnreadableText[] {
  // Lookups built once, so that a file with a text in every row opens in time linear in its size.
  const byId = new Map<string, { chain: ChainFields; rows?: Map<string, ChainRow> }>();
  // The first of chains sharing an id, and of rows sharing one, as a lookup by id finds it.
  for (const chain of chains) if (!byId.has(chain.id)) byId.set(chain.id, { chain });
  const rowOf = (entry: { chain: ChainFields; rows?: Map<string, ChainRow> }, rowId: string | undefined) => {
    if (rowId === undefined) return undefined;
    if (!entry.rows) {
      entry.rows = new Map();
      for (const row of entry.chain.chainRows) if (!entry.rows.has(row.id)) entry.rows.set(row.id, row);
    }
    return entry.rows.get(rowId);
  };
  const seen = new Set<string>();
  const kept: UnreadableText[] = [];
  for (const text of texts) {
    const entry = byId.get(text.chainId);
    if (!entry || !standsBeside(text, entry.chain.specification, rowOf(entry, text.rowId))) continue;
    const key = JSON.stringify([text.chainId, text.rowId ?? null, text.field]);
    if (seen.has(key)) continue;
    seen.add(key);
    kept.push(text);
  }
  return kept;
}

/** The texts of the chains that `keep` accepts. */
export function textsOfChains(texts: readonly UnreadableText[], keep: (chainId: string) => boolean): readonly UnreadableText[] {
  const kept = texts.filter((t) => keep(t.chainId));
  return kept.length === texts.length ? texts : kept;
}

/**
 * The texts a stored state holds for fields that held no value in the stored chains and that are
 * shown in the chains as restored (`chains`: `storedChains` read, in the same order); none for
 * anything of another shape. One text per field, the first. Rows are looked up by id, so that a
 * long list of texts costs no more than one pass.
 */
export function restoredTexts(
  stored: unknown,
  storedChains: unknown,
  chains: readonly ({ id: string } & ChainFields)[],
): UnreadableText[] {
  if (!Array.isArray(stored) || !Array.isArray(storedChains) || storedChains.length !== chains.length) return [];
  const byId = new Map(chains.map((chain, index) => [chain.id, index]));
  const rowIndexes = new Map<number, Map<string, number>>();
  const rowIndexOf = (chainIndex: number, rowId: string) => {
    let rows = rowIndexes.get(chainIndex);
    if (!rows) {
      rows = new Map();
      // The first of rows sharing an id, as a lookup by id finds it.
      chains[chainIndex]!.chainRows.forEach((row, i) => rows!.has(row.id) || rows!.set(row.id, i));
      rowIndexes.set(chainIndex, rows);
    }
    return rows.get(rowId);
  };
  const seen = new Set<string>();
  const texts: UnreadableText[] = [];
  for (const item of stored) {
    if (!isRecord(item)) continue;
    const { chainId, rowId, field, text } = item;
    if (typeof chainId !== 'string' || typeof field !== 'string' || typeof text !== 'string' || text.trim() === '') continue;
    if (rowId !== undefined && typeof rowId !== 'string') continue;
    const chainIndex = byId.get(chainId);
    if (chainIndex === undefined) continue;
    const chain = chains[chainIndex]!;
    const storedChain = storedChains[chainIndex] as { specification?: Specification; chainRows?: ChainRow[] } | null;
    const rowIndex = rowId === undefined ? undefined : rowIndexOf(chainIndex, rowId);
    if (rowId !== undefined && rowIndex === undefined) continue;
    const place: FieldPlace = rowId === undefined ? { field } : { rowId, field };
    const row = rowIndex === undefined ? undefined : chain.chainRows[rowIndex];
    const storedRow = rowIndex === undefined ? undefined : storedChain?.chainRows?.[rowIndex];
    const storedValue = place.rowId === undefined ? storedChain?.specification?.[field as keyof Specification] : storedRow?.[field as keyof ChainRow];
    const key = JSON.stringify([chainId, rowId ?? null, field]);
    if (seen.has(key) || !isShownAt(place, chain.specification, row) || !isEmpty(storedValue)) continue;
    seen.add(key);
    texts.push({ chainId, ...place, text });
  }
  return texts;
}
