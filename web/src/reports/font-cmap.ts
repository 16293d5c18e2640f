// The code points a TrueType font maps to glyphs, read from its cmap table (formats 4 and 12,
// the two that Unicode fonts carry). The font build and the reports both read it.

const tableDirectoryOffset = 12;

function findTable(font: DataView, tag: string): number {
  const tableCount = font.getUint16(4);
  for (let i = 0; i < tableCount; i += 1) {
    const record = tableDirectoryOffset + i * 16;
    const name = String.fromCharCode(...[0, 1, 2, 3].map((k) => font.getUint8(record + k)));
    if (name === tag) return font.getUint32(record + 8);
  }
  throw new Error(`font has no ${tag} table`);
}

function readFormat4(font: DataView, at: number, into: Set<number>): void {
  const segmentCount = font.getUint16(at + 6) / 2;
  const ends = at + 14;
  const starts = ends + segmentCount * 2 + 2;
  const deltas = starts + segmentCount * 2;
  const rangeOffsets = deltas + segmentCount * 2;
  for (let s = 0; s < segmentCount; s += 1) {
    const end = font.getUint16(ends + s * 2);
    const start = font.getUint16(starts + s * 2);
    const delta = font.getUint16(deltas + s * 2);
    const rangeOffsetAt = rangeOffsets + s * 2;
    const rangeOffset = font.getUint16(rangeOffsetAt);
    for (let c = start; c <= end && c !== 0xffff; c += 1) {
      let glyph: number;
      if (rangeOffset === 0) {
        glyph = (c + delta) & 0xffff;
      } else {
        const index = font.getUint16(rangeOffsetAt + rangeOffset + (c - start) * 2);
        glyph = index === 0 ? 0 : (index + delta) & 0xffff;
      }
      if (glyph !== 0) into.add(c);
    }
  }
}

function readFormat12(font: DataView, at: number, into: Set<number>): void {
  const groupCount = font.getUint32(at + 12);
  for (let g = 0; g < groupCount; g += 1) {
    const group = at + 16 + g * 12;
    const start = font.getUint32(group);
    const end = font.getUint32(group + 4);
    const firstGlyph = font.getUint32(group + 8);
    for (let c = start; c <= end; c += 1) {
      if (firstGlyph + (c - start) !== 0) into.add(c);
    }
  }
}

/** Every code point of the font's Unicode subtables that maps to a real glyph. */
export function fontCodePoints(bytes: Uint8Array): Set<number> {
  const font = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const cmap = findTable(font, 'cmap');
  const points = new Set<number>();
  const subtableCount = font.getUint16(cmap + 2);
  for (let i = 0; i < subtableCount; i += 1) {
    const record = cmap + 4 + i * 8;
    const platform = font.getUint16(record);
    if (platform !== 0 && platform !== 3) continue; // Unicode and Windows subtables only
    const at = cmap + font.getUint32(record + 4);
    const format = font.getUint16(at);
    if (format === 4) readFormat4(font, at, points);
    else if (format === 12) readFormat12(font, at, points);
  }
  return points;
}
