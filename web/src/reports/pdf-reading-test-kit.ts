// Reading a finished report back as a person's PDF viewer sees it, through poppler's pdftotext:
// the words with their boxes in millimetres, and the text in drawing order. For tests.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { jsPDF } from 'jspdf';

export interface PdfWord {
  page: number;
  text: string;
  xMin: number;
  xMax: number;
  yMin: number;
  yMax: number;
}

export interface ReadPdf {
  words: PdfWord[];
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
    return { words, raw, pages: page };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

/** Pairs of words on one page whose boxes cover each other: more than half their height, and across. */
export function overlappingWords(words: readonly PdfWord[]): Array<[PdfWord, PdfWord]> {
  const found: Array<[PdfWord, PdfWord]> = [];
  for (let i = 0; i < words.length; i += 1) {
    for (let j = i + 1; j < words.length; j += 1) {
      const a = words[i]!;
      const b = words[j]!;
      if (a.page !== b.page) continue;
      const across = Math.min(a.xMax, b.xMax) - Math.max(a.xMin, b.xMin);
      const down = Math.min(a.yMax, b.yMax) - Math.max(a.yMin, b.yMin);
      if (across > 0.1 && down > 0.5 * Math.min(a.yMax - a.yMin, b.yMax - b.yMin)) found.push([a, b]);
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
