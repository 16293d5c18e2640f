// Bounds the nesting of a value read from outside before it crosses into the core module.

const isContainer = (value: unknown): value is object => typeof value === 'object' && value !== null;

/**
 * Each container nested deeper than `levels` becomes null; every value above it is kept. Only
 * the containers on the way to a cut are copied: a value within the bound (every real project)
 * comes back as the same object, so a long stored chain is walked once and not copied.
 */
export function withoutDeepValues(value: unknown, levels: number): unknown {
  if (!isContainer(value)) return value;
  if (levels === 0) return null;
  if (Array.isArray(value)) {
    let copy: unknown[] | undefined;
    for (let index = 0; index < value.length; index += 1) {
      const item: unknown = value[index];
      if (!isContainer(item)) continue;
      const kept = withoutDeepValues(item, levels - 1);
      if (kept === item) continue;
      copy ??= value.slice();
      copy[index] = kept;
    }
    return copy ?? value;
  }
  const record = value as Record<string, unknown>;
  let cut: Map<string, unknown> | undefined;
  for (const key in record) {
    const item = record[key];
    if (!isContainer(item) || !Object.hasOwn(record, key)) continue;
    const kept = withoutDeepValues(item, levels - 1);
    if (kept !== item) (cut ??= new Map()).set(key, kept);
  }
  if (!cut) return value;
  const cuts = cut;
  // fromEntries keeps a member named "__proto__" a plain member.
  return Object.fromEntries(Object.keys(record).map((key) => [key, cuts.has(key) ? cuts.get(key) : record[key]]));
}
