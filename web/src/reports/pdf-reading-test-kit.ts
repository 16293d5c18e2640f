// Reading a finished report back as a person's PDF viewer sees it, through poppler's pdftotext:
// the words with their boxes in millimetres, and the text in drawing order. For tests.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { jsPDF } from 'jspdf';

interface PdfWord {
  page: number;
  text: string;
  xMin: number;
  xMax: number;
  yMin: number;
  yMax: number;
}

interface PdfFont {
  name: string;
  embedded: boolean;
}

interface ReadPdf {
  words: PdfWord[];
  /** The fonts as pdffonts lists them, one entry per font object. */
  fonts: PdfFont[];
  /** The text in the order it was drawn, pages joined. */
  raw: string;
  pages: number;
}

const pointInMm = 25.4 / 72;
const entities: Record<string, string> = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&apos;': "'" };

export function readPdf(doc: jsPDF): ReadPdf {
  const dir = mkdtempSync(join(tmpdir(), 'quorvel-report-read-'));
  try {
    const file = join(dir, 'report.pdf');
    writeFileSync(file, new Uint8Array(doc.output('arraybuffer')));
    const html = execFileSync('pdftotext', ['-bbox', file, '-'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    const words: PdfWord[] = [];
    let page = 0;
    for (const line of html.split('\n')) {
      if (line.includes('<page ')) page += 1;
      const word = /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)<\/word>/.exec(line);
      if (!word) continue;
      const [xMin, yMin, xMax, yMax] = word.slice(1, 5).map((value) => Number(value) * pointInMm) as [number, number, number, number];
      const text = word[5]!.replace(/&(amp|lt|gt|quot|apos);/g, (entity) => entities[entity]!);
      words.push({ page, text, xMin, xMax, yMin, yMax });
    }
    const raw = execFileSync('pdftotext', ['-raw', file, '-'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    const fontTable = execFileSync('pdffonts', [file], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    // name, type (one or two words), encoding, then the flags: emb sub uni, object number
    const fonts = fontTable
      .split('\n')
      .slice(2)
      .map((line) => /^(\S+)\s.*\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$/.exec(line))
      .filter((match) => match !== null)
      .map((match) => ({ name: match[1]!, embedded: match[2] === 'yes' }));
    return { words, fonts, raw, pages: page };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

/** Pairs of words on one page whose boxes cover each other: more than half their height, and across. */
export function overlappingWords(words: readonly PdfWord[]): Array<[PdfWord, PdfWord]> {
  const found: Array<[PdfWord, PdfWord]> = [];
  // Reports run to a hundred pages and more: pages are compared on their own.
  const pages = new Map<number, PdfWord[]>();
  for (const word of words) {
    if (!pages.has(word.page)) pages.set(word.page, []);
    pages.get(word.page)!.push(word);
  }
  for (const onPage of pages.values()) {
    for (let i = 0; i < onPage.length; i += 1) {
      for (let j = i + 1; j < onPage.length; j += 1) {
        const a = onPage[i]!;
        const b = onPage[j]!;
        const across = Math.min(a.xMax, b.xMax) - Math.max(a.xMin, b.xMin);
        const down = Math.min(a.yMax, b.yMax) - Math.max(a.yMin, b.yMin);
        if (across > 0.1 && down > 0.5 * Math.min(a.yMax - a.yMin, b.yMax - b.yMin)) found.push([a, b]);
      }
    }
  }
  return found;
}

/** Whether the characters of `typed` (blanks aside) appear in `text` in their order. */
export function carriesInOrder(text: string, typed: string): boolean {
  const haystack = [...text.normalize('NFC').replace(/\s+/g, '')];
  let at = 0;
  for (const char of typed.normalize('NFC').replace(/\s+/g, '')) {
    while (at < haystack.length && haystack[at] !== char) at += 1;
    if (at === haystack.length) return false;
    at += 1;
  }
  return true;
}

interface PdfLine {
  page: number;
  words: PdfWord[];
}

/** The words of each page in lines, top to bottom and left to right: words whose boxes end within 1.2 mm of each other. */
export function linesOf(words: readonly PdfWord[]): PdfLine[] {
  const lines: Array<PdfLine & { bottom: number }> = [];
  const sorted = [...words].sort((a, b) => a.page - b.page || a.yMax - b.yMax);
  for (const word of sorted) {
    const last = lines[lines.length - 1];
    if (last && last.page === word.page && word.yMax - last.bottom < 1.2) last.words.push(word);
    else lines.push({ page: word.page, words: [word], bottom: word.yMax });
  }
  return lines.map(({ page, words: held }) => ({ page, words: held.sort((a, b) => a.xMin - b.xMin) }));
}

/**
 * What a reader finds wrong with a table that runs over pages: a page it runs onto that does not
 * begin with its head, a page whose first row shows no key in the first column (a row's number,
 * or the start of a chain's label), a row whose key is printed nowhere. `heads` are the head
 * cells' texts, `keys` each row's key in row order. The table's pages run from its first head
 * to the page that shows the last key.
 */
export function tableFaults(words: readonly PdfWord[], heads: readonly string[], keys: readonly string[]): string[] {
  const lines = linesOf(words);
  const firstWords = heads.map((head) => head.split(' ')[0]!);
  const isHead = (line: PdfLine) => {
    let at = 0;
    for (const word of line.words) if (word.text === firstWords[at]) at += 1;
    return at === firstWords.length && line.words[0]!.text === firstWords[0];
  };
  // A head cell wraps onto further lines: words that are parts of head texts only.
  const inHead = (line: PdfLine) => line.words.every((word) => heads.some((head) => head.includes(word.text)));
  const start = lines.findIndex(isHead);
  if (start < 0) return ['no head found'];
  const headLine = lines[start]!;
  const secondColumn = headLine.words.find((word) => word.text === firstWords[1])!;
  const firstColumn = (line: PdfLine) =>
    line.words
      .filter((word) => word.xMax <= secondColumn.xMin)
      .map((word) => word.text)
      .join(' ');
  const shows = (line: PdfLine, key: string) => firstColumn(line) === key || firstColumn(line).startsWith(`${key} `);

  const faults: string[] = [];
  let at = start;
  let lastPage = headLine.page;
  for (const key of keys) {
    const found = lines.findIndex((line, index) => index > at && shows(line, key));
    if (found < 0) faults.push(`row ${key} is printed nowhere`);
    else [at, lastPage] = [found, lines[found]!.page];
  }
  for (let page = headLine.page; page <= lastPage; page += 1) {
    const onPage = lines.filter((line, index) => line.page === page && index >= start);
    const head = onPage.findIndex(isHead);
    if (page > headLine.page && head !== 0) faults.push(`page ${page} does not begin with the head`);
    const firstRow = onPage.slice(head + 1).find((line) => !inHead(line));
    if (keys.length > 0 && firstRow && !keys.some((key) => shows(firstRow, key))) {
      faults.push(`page ${page} begins with a row without its key: "${firstRow.words.map((word) => word.text).join(' ')}"`);
    }
  }
  return faults;
}
