// The characters the report font keeps: Latin, the symbols reports print, the whole GB 2312 set
// and every character of the application's own texts.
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

export function symbolCharacters(): string {
  let text = '';
  for (const [first, last] of symbolRanges) {
    for (let cp = first; cp <= last; cp += 1) text += String.fromCodePoint(cp);
  }
  return text;
}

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
    (file) => !/\.test\.tsx?$/.test(file),
  );
  let printed = '';
  for (const file of coreSources) printed += cppLiteralText(readFileSync(file, 'utf8'));
  for (const file of reportSources) printed += readFileSync(file, 'utf8');
  let help = '';
  for (const file of filesUnder(join(repoRoot, 'web/src/help'), ['.md'])) help += readFileSync(file, 'utf8');
  return { printed: visibleCharacters(printed), help: visibleCharacters(help) };
}
