// Dotted version texts as release manifests write them ("v0.2.0", "1.0.0-beta").

/** The numeric parts of a version: one leading "v"/"V" dropped, each part read from its leading digits (0 when it has none). */
export function parseVersion(version: string): number[] {
  return version
    .replace(/^[vV]/, '')
    .split('.')
    .map((part) => {
      const digits = /^[0-9]+/.exec(part);
      return digits ? Number.parseInt(digits[0], 10) : 0;
    });
}

/** True when `a` is newer than `b`; only the first three parts count, a missing part reads 0. */
export function compareVersions(a: string, b: string): boolean {
  const left = parseVersion(a);
  const right = parseVersion(b);
  for (let index = 0; index < 3; index += 1) {
    const difference = (left[index] ?? 0) - (right[index] ?? 0);
    if (difference !== 0) return difference > 0;
  }
  return false;
}
