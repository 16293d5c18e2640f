// Reading PDFs with poppler's command-line tools, as a person would open them.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Poppler's warnings on standard error say nothing the tests look at.
const run = (tool: string, ...args: string[]) => execFileSync(tool, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });

export interface PdfInfo {
  pages: number;
  /** Page size in points, "595.28 x 841.89" for A4. */
  pageSize: string;
}

export function pdfInfo(file: string): PdfInfo {
  const info = run('pdfinfo', file);
  const pages = Number(/^Pages:\s+(\d+)/m.exec(info)?.[1]);
  const pageSize = /^Page size:\s+([\d.]+ x [\d.]+)/m.exec(info)?.[1] ?? '';
  return { pages, pageSize };
}

/** The font table of pdffonts: name, type, encoding, embedded, subset, unicode. */
export function pdfFonts(file: string): string {
  return run('pdffonts', file);
}

/** The text of one page (from 1), or of the whole file; pages end with a form feed. */
export function pdfText(file: string, page?: number): string {
  const range = page ? ['-f', String(page), '-l', String(page)] : [];
  return run('pdftotext', '-layout', ...range, file, '-');
}

export interface WordBox {
  page: number;
  word: string;
  /** Millimetres from the top edge. */
  yMinMm: number;
  yMaxMm: number;
}

const pointInMm = 25.4 / 72;

/** Every word with its page and vertical extent. */
export function wordBoxes(file: string): WordBox[] {
  const html = run('pdftotext', '-bbox', file, '-');
  const boxes: WordBox[] = [];
  let page = 0;
  for (const line of html.split('\n')) {
    if (line.includes('<page ')) page += 1;
    const word = /<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">(.*)<\/word>/.exec(line);
    if (word) boxes.push({ page, word: word[3]!, yMinMm: Number(word[1]) * pointInMm, yMaxMm: Number(word[2]) * pointInMm });
  }
  return boxes;
}

export interface PdfImage {
  page: number;
  width: number;
  height: number;
  /** Pixels per inch on paper, across. */
  xPpi: number;
}

/** The raster images as pdfimages lists them, in drawing order. */
export function pdfImages(file: string): PdfImage[] {
  return run('pdfimages', '-list', file)
    .split('\n')
    .slice(2)
    .map((line) => line.trim().split(/\s+/))
    .filter((fields) => fields.length > 13)
    .map((fields) => ({ page: Number(fields[0]), width: Number(fields[3]), height: Number(fields[4]), xPpi: Number(fields[12]) }));
}

/**
 * The folder for a test file's PDFs: QUORVEL_E2E_PDF_DIR when it is set (the PDFs are kept there
 * for a look at their pages), else a new temporary folder that `remove` deletes.
 */
export function pdfFolder(prefix: string): { path: string; remove(): void } {
  const kept = process.env.QUORVEL_E2E_PDF_DIR;
  const path = kept || mkdtempSync(join(tmpdir(), prefix));
  return { path, remove: () => kept || rmSync(path, { recursive: true, force: true }) };
}
