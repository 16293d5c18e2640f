// Bounds the nesting of a value read from outside before it crosses into the core module.

/** Each container nested deeper than `levels` becomes null; every value above it is kept. */
export function withoutDeepValues(value: unknown, levels: number): unknown {
  if (typeof value !== 'object' || value === null) return value;
  if (levels === 0) return null;
  if (Array.isArray(value)) return value.map((item) => withoutDeepValues(item, levels - 1));
  // fromEntries keeps a member named "__proto__" a plain member.
  return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, withoutDeepValues(item, levels - 1)]));
}
