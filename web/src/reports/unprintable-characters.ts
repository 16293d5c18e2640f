// The message after an export whose text held characters that no embedded font has: each is
// named with its code point, since the PDF shows only the replacement mark in its place.
import { reportCore } from './report-core';

const unprintableMessageKey = 'pdf.unprintableCharacters';

function describe(cluster: string): string {
  const points = [...cluster].map((char) => `U+${char.codePointAt(0)!.toString(16).toUpperCase().padStart(4, '0')}`);
  return `${cluster} (${points.join(' ')})`;
}

/** The alert text, or undefined when every character was printed. */
export function unprintableMessage(missing: ReadonlySet<string>, locale: string): string | undefined {
  if (missing.size === 0) return undefined;
  return reportCore.translate(locale, unprintableMessageKey, { characters: [...missing].map(describe).join(', ') });
}
