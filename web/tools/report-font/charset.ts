// The characters the report fonts keep. The report font (Noto Sans SC): Latin, the symbols
// reports print and every Chinese character people type, simplified and traditional (the CJK
// Unified Ideographs block holds GB 2312, GBK and Big5). The fallback font (DejaVu Sans): the
// Latin, Greek and Cyrillic letters and the technical signs the report font lacks.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { extname, join } from 'node:path';

const privateUse = (cp: number) => cp >= 0xe000 && cp <= 0xf8ff;

/** The characters of GB 2312: its symbol rows and its 6,763 hanzi of levels 1 and 2. */
export function gb2312Characters(): string {
  const decoder = new TextDecoder('gb18030', { fatal: false });
  let text = '';
  for (let row = 0xa1; row <= 0xf7; row += 1) {
    if (row > 0xa9 && row < 0xb0) continue; // rows without characters
    for (let cell = 0xa1; cell <= 0xfe; cell += 1) {
      const char = decoder.decode(new Uint8Array([row, cell]));
      const cp = char.codePointAt(0) ?? 0xfffd;
      const isHanzi = cp >= 0x4e00 && cp <= 0x9fff;
      if (row >= 0xb0 ? isHanzi : !privateUse(cp) && cp !== 0xfffd) text += char;
    }
  }
  return text;
}

// Inclusive code point ranges: Latin with its supplements and extensions, Greek, general
// punctuation, super- and subscripts, letterlike symbols, number forms, arrows, mathematical
// operators, enclosed numbers, geometric shapes, CJK punctuation and the full-width forms.
const symbolRanges: ReadonlyArray<readonly [number, number]> = [
  [0x20, 0x7e],
  [0xa0, 0x24f],
  [0x370, 0x3ff],
  [0x2000, 0x206f],
  [0x2070, 0x209f],
  [0x2100, 0x218f],
  [0x2190, 0x21ff],
  [0x2200, 0x22ff],
  [0x2460, 0x24ff],
  [0x25a0, 0x25ff],
  [0x3000, 0x303f],
  [0xff00, 0xffef],
];

// Bopomofo, the CJK Unified Ideographs and the compatibility ideographs.
const chineseRanges: ReadonlyArray<readonly [number, number]> = [
  [0x3100, 0x312f],
  [0x31a0, 0x31bf],
  [0x4e00, 0x9fff],
  [0xf900, 0xfaff],
];

// Latin with all its extensions, IPA and the combining marks, Greek and Cyrillic with their
// supplements, the punctuation, letterlike, arrow, mathematical and technical blocks (⌀ is
// U+2300), enclosed numbers to dingbats, the Latin ligatures and the replacement character.
const fallbackRanges: ReadonlyArray<readonly [number, number]> = [
  [0x20, 0x7e],
  [0xa0, 0x52f],
  [0x1e00, 0x1fff],
  [0x2000, 0x23ff],
  [0x2460, 0x27bf],
  [0xfb00, 0xfb06],
  [0xfffd, 0xfffd],
];

function charactersOf(ranges: ReadonlyArray<readonly [number, number]>): string {
  let text = '';
  for (const [first, last] of ranges) {
    for (let cp = first; cp <= last; cp += 1) text += String.fromCodePoint(cp);
  }
  return text;
}

export const symbolCharacters = (): string => charactersOf(symbolRanges);
export const chineseCharacters = (): string => charactersOf(chineseRanges);
export const fallbackCharacters = (): string => charactersOf(fallbackRanges);

function filesUnder(dir: string, extensions: readonly string[]): string[] {
  let entries: string[];
  try {
    entries = readdirSync(dir);
  } catch {
    return []; // a folder that does not exist yet holds no texts
  }
  return entries.flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return filesUnder(path, extensions);
    return extensions.includes(extname(name)) ? [path] : [];
  });
}

// String literals of C++ sources; character literals are matched first so that '"' opens none.
const cppLiteral = /'(?:[^'\\\n]|\\.)'|"((?:[^"\\\n]|\\.)*)"/g;

function cppLiteralText(source: string): string {
  let text = '';
  for (const match of source.matchAll(cppLiteral)) text += match[1] ?? '';
  return text;
}

function visibleCharacters(text: string): Set<string> {
  const chars = new Set<string>();
  for (const char of text) {
    if (char.codePointAt(0)! >= 0x20) chars.add(char);
  }
  return chars;
}

export interface OwnTexts {
  /** What a report can print from the core's vocabulary and dictionaries and the report code. */
  printed: Set<string>;
  /** The help topics' characters: kept where the font has them. */
  help: Set<string>;
}

/** `repoRoot` is the folder that holds core/ and web/. */
export function ownTextCharacters(repoRoot: string): OwnTexts {
  const coreSources = ['core/i18n', 'core/model', 'core/reports'].flatMap((dir) =>
    filesUnder(join(repoRoot, dir), ['.cpp']),
  );
  const reportSources = filesUnder(join(repoRoot, 'web/src/reports'), ['.ts', '.tsx']).filter(
    (file) => !/(\.test|test-kit|test-cases)\.tsx?$/.test(file), // test helpers print no texts of ours
  );
  let printed = '';
  for (const file of coreSources) printed += cppLiteralText(readFileSync(file, 'utf8'));
  for (const file of reportSources) printed += readFileSync(file, 'utf8');
  let help = '';
  for (const file of filesUnder(join(repoRoot, 'web/src/help'), ['.md'])) help += readFileSync(file, 'utf8');
  return { printed: visibleCharacters(printed), help: visibleCharacters(help) };
}
