// The advance widths the core places the drawings' texts by, read from the fonts that draw them
// and written as a C++ table (core/visuals/text_metrics_table.hpp). The core places labels
// without a browser, so it needs widths that are never narrower than the text shown:
// - the chain diagram: "ui-monospace, monospace", in this system DejaVu Sans Mono (normal and
//   bold), DejaVu Sans for signs it lacks and Noto Sans CJK for Chinese;
// - the distribution chart of the reports: "sans-serif", DejaVu Sans and Noto Sans CJK;
// - the chart's labels on screen: the interface font, Geist (weight 400), or DejaVu Sans while it
//   loads, and Noto Sans CJK.
// A character takes the widest advance among the faces of the first family that has it. Every
// printable ASCII character and the signs the drawings print have a width of their own; other
// characters (user text) take the widest advance of their Unicode block, and a character no font
// has takes the widest advance of all.
import { readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import * as hb from 'harfbuzzjs';
import wawoff2 from 'wawoff2';

export const tablePath = new URL('../../../core/visuals/text_metrics_table.hpp', import.meta.url).pathname;

const dejavu = '/usr/share/fonts/truetype/dejavu/';
const notoCjk = '/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc';

/** The signs that the drawings' own texts print beyond ASCII: Σ Ø − · ± μ. */
const drawingSigns = [0x03a3, 0x00d8, 0x2212, 0x00b7, 0x00b1, 0x03bc];

/** Unicode blocks, or runs of neighbouring blocks, that share one width. Inclusive. */
const blocks: ReadonlyArray<readonly [number, number]> = [
  [0x00a0, 0x00ff], // Latin-1 Supplement
  [0x0100, 0x017f], // Latin Extended-A
  [0x0180, 0x024f], // Latin Extended-B
  [0x0250, 0x02ff], // IPA, spacing modifiers
  [0x0300, 0x036f], // combining marks
  [0x0370, 0x03ff], // Greek
  [0x0400, 0x04ff], // Cyrillic
  [0x0500, 0x052f], // Cyrillic Supplement
  [0x0530, 0x058f], // Armenian
  [0x0590, 0x05ff], // Hebrew
  [0x0600, 0x06ff], // Arabic
  [0x0700, 0x1dff], // other alphabets
  [0x1e00, 0x1eff], // Latin Extended Additional
  [0x1f00, 0x1fff], // Greek Extended
  [0x2000, 0x206f], // general punctuation
  [0x2070, 0x20cf], // super- and subscripts, currency signs
  [0x20d0, 0x23ff], // letterlike signs, number forms, arrows, mathematical and technical signs
  [0x2400, 0x27bf], // control pictures to dingbats
  [0x27c0, 0x2e7f], // supplemental arrows and mathematics, Braille, supplemental punctuation
  [0x2e80, 0x33ff], // CJK radicals, symbols and punctuation, kana, bopomofo, enclosed CJK
  [0x3400, 0x4dbf], // CJK Unified Ideographs Extension A
  [0x4dc0, 0x4dff], // Yijing hexagrams
  [0x4e00, 0x9fff], // CJK Unified Ideographs
  [0xa000, 0xabff], // Yi and other scripts
  [0xac00, 0xd7ff], // Hangul
  [0xe000, 0xf8ff], // private use
  [0xf900, 0xfaff], // CJK compatibility ideographs
  [0xfb00, 0xfeff], // presentation forms
  [0xff00, 0xffef], // half-width and full-width forms
];

interface Face {
  font: hb.Font;
  upem: number;
  has: Set<number>;
  /** Held while the face is read: the blob's memory is freed once it is collected. */
  blob: hb.Blob;
}

function faceOf(bytes: Uint8Array, index = 0): Face {
  const blob = new hb.Blob(bytes);
  const face = new hb.Face(blob, index);
  return { font: new hb.Font(face), upem: face.upem, has: new Set(face.collectUnicodes()), blob };
}

/** Every face of a font collection. */
function collectionFaces(path: string): Face[] {
  const bytes = readFileSync(path);
  const count = bytes.toString('latin1', 0, 4) === 'ttcf' ? bytes.readUInt32BE(8) : 1;
  return Array.from({ length: count }, (_, i) => faceOf(bytes, i));
}

/** The interface font's files of the normal style, one per Unicode range, at its default weight. */
async function geistFaces(): Promise<Face[]> {
  const require = createRequire(import.meta.url);
  const folder = join(dirname(require.resolve('@fontsource-variable/geist/package.json')), 'files');
  const files = readdirSync(folder).filter((name) => name.endsWith('-wght-normal.woff2'));
  const faces: Face[] = [];
  // One at a time, each copied out: the decoder hands back a view of its own memory.
  for (const name of files) faces.push(faceOf((await wawoff2.decompress(readFileSync(join(folder, name)))).slice()));
  return faces;
}

/** A font stack: families in fallback order, each a list of faces (weights, range files). */
type Stack = Face[][];

export interface Stacks {
  monospace: Stack;
  sansSerif: Stack;
  interface: Stack;
}

export async function loadStacks(): Promise<Stacks> {
  const file = (name: string) => faceOf(readFileSync(dejavu + name));
  const sans = [file('DejaVuSans.ttf')];
  const cjk = collectionFaces(notoCjk).filter((face) => face.has.size > 0);
  return {
    monospace: [[file('DejaVuSansMono.ttf'), file('DejaVuSansMono-Bold.ttf')], [...sans, file('DejaVuSans-Bold.ttf')], cjk],
    sansSerif: [sans, cjk],
    // Geist and the fallback shown while it loads (or where it fails to), whichever is wider.
    interface: [[...(await geistFaces()), ...sans], cjk],
  };
}

/** The faces that draw a code point: those of the first family that has it. */
function drawingFaces(stack: Stack, codePoint: number): Face[] {
  for (const family of stack) {
    const faces = family.filter((face) => face.has.has(codePoint));
    if (faces.length > 0) return faces;
  }
  return [];
}

/** The widest advance of a code point, in em; undefined when no face has it. */
export function advanceOf(stack: Stack, codePoint: number): number | undefined {
  const faces = drawingFaces(stack, codePoint);
  if (faces.length === 0) return undefined;
  return Math.max(...faces.map((face) => face.font.glyphHAdvance(face.font.nominalGlyph(codePoint)!) / face.upem));
}

/** How far the ink of these code points reaches above and below the baseline, in em. */
function inkReach(stack: Stack, codePoints: Iterable<number>): { ascent: number; descent: number } {
  let ascent = 0;
  let descent = 0;
  for (const codePoint of codePoints) {
    for (const face of drawingFaces(stack, codePoint)) {
      const extents = face.font.glyphExtents(face.font.nominalGlyph(codePoint)!);
      if (!extents) continue;
      ascent = Math.max(ascent, extents.yBearing / face.upem);
      descent = Math.max(descent, -(extents.yBearing + extents.height) / face.upem);
    }
  }
  return { ascent, descent };
}

/** Half the height of the lower-case x of the face that draws it: where "middle" sits. */
function middleOf(stack: Stack): number {
  const face = drawingFaces(stack, 0x78)[0]!;
  const extents = face.font.glyphExtents(face.font.nominalGlyph(0x78)!)!;
  return extents.yBearing / face.upem / 2;
}

const range = (first: number, last: number) => Array.from({ length: last - first + 1 }, (_, i) => first + i);
const ascii = range(0x20, 0x7e);
const stackNames = ['monospace', 'sansSerif', 'interface'] as const;
/** Thousandths of an em, rounded away from the text's true size. */
const milli = (em: number) => Math.ceil(em * 1000 - 1e-9);

function widestOf(stack: Stack, codePoints: number[]): number | undefined {
  const advances = codePoints.map((c) => advanceOf(stack, c)).filter((a): a is number => a !== undefined);
  return advances.length > 0 ? Math.max(...advances) : undefined;
}

function hex(codePoint: number): string {
  return `0x${codePoint.toString(16).toUpperCase().padStart(4, '0')}`;
}

/** The text of core/visuals/text_metrics_table.hpp. */
export function tableText(stacks: Stacks): string {
  const widths = (codePoints: number[]) => stackNames.map((name) => widestOf(stacks[name], codePoints));
  const singles = [...ascii, ...drawingSigns].map((c) => ({ first: c, last: c, advances: widths([c]) }));
  const blockRows = blocks.map(([first, last]) => ({ first, last, advances: widths(range(first, last)) }));
  const rows = [...singles, ...blockRows];
  const widest = stackNames.map((_, i) => Math.max(...rows.map((row) => row.advances[i] ?? 0)));
  const cell = (advances: (number | undefined)[]) => advances.map((a, i) => milli(a ?? widest[i]!)).join(', ');
  const comment = (first: number, last: number) =>
    first === last ? (first === 0x5c ? 'backslash' : JSON.stringify(String.fromCodePoint(first))) : `${hex(first)}..${hex(last)}`;
  const line = ({ first, last, advances }: (typeof rows)[number]) =>
    `    {${hex(first)}, ${hex(last)}, {${cell(advances)}}},  // ${comment(first, last)}`;
  const reach = stackNames.map((name) => {
    const { ascent, descent } = inkReach(stacks[name], [...ascii, ...drawingSigns, ...range(0x4e00, 0x9fff)]);
    return `{${milli(ascent)}, ${milli(descent)}, ${Math.floor(middleOf(stacks[name]) * 1000)}}`;
  });
  return [
    '#pragma once',
    '',
    '// Generated by web/tools/text-metrics from the fonts that draw the diagram and the chart; do not',
    '// edit (run `node web/tools/text-metrics/write.mjs`). Thousandths of an em, rounded up.',
    '',
    '#include <cstdint>',
    '',
    'namespace quorvel::text_metrics_table {',
    '',
    '// The faces, in the order of every row of advances.',
    'enum Face : std::uint8_t { kMonospace, kSansSerif, kInterface };',
    '',
    'struct CharacterClass {',
    '  char32_t first;',
    '  char32_t last;',
    '  std::uint16_t advance[3];',
    '};',
    '',
    '// Printable ASCII in order, then the signs of the drawings, then Unicode blocks; the first class',
    '// that holds a character gives its width.',
    '// clang-format off',
    'inline constexpr CharacterClass kClasses[] = {',
    ...rows.map(line),
    '};',
    '// clang-format on',
    '',
    '// A character of no class, or of a class that no font draws: the widest advance of all.',
    `inline constexpr std::uint16_t kWidestAdvance[3] = {${widest.map(milli).join(', ')}};`,
    '',
    '// How far the ink of ASCII, the signs and the ideographs reaches above and below the baseline,',
    '// and where the middle baseline stands above it (half the height of an x).',
    'struct Reach {',
    '  std::uint16_t ascent;',
    '  std::uint16_t descent;',
    '  std::uint16_t middle;',
    '};',
    `inline constexpr Reach kReach[3] = {${reach.join(', ')}};`,
    '',
    '}  // namespace quorvel::text_metrics_table',
    '',
  ].join('\n');
}
