// Text in the document's fonts, run by run: its width, a line drawn at a position, and wrapping to
// a width. Every text of the reports goes through here, so that each character is set in a font
// that has it. Sizes and styles are the document's current ones; every font of a document has the
// same one style, so a run in another font keeps it.
import type { jsPDF } from 'jspdf';
import { clustersOf, printableText, type TextRun, typefaceOf } from './report-typeface';

export type TextAlign = 'left' | 'center' | 'right';

function runWidth(doc: jsPDF, run: TextRun, style: string): number {
  doc.setFont(run.family, style);
  return doc.getTextWidth(run.text);
}

function widthOfRuns(doc: jsPDF, runs: readonly TextRun[]): number {
  const { fontName, fontStyle } = doc.getFont();
  const width = runs.reduce((sum, run) => sum + runWidth(doc, run, fontStyle), 0);
  doc.setFont(fontName, fontStyle);
  return width;
}

/** The width in millimetres of one line of text at the current size and style. */
export function textWidth(doc: jsPDF, text: string): number {
  return widthOfRuns(doc, typefaceOf(doc).runs(text));
}

/** Draws one line with its baseline at y, starting at x, or ending at x, or centred on it. */
export function drawText(doc: jsPDF, text: string, x: number, y: number, align: TextAlign = 'left'): void {
  const runs = typefaceOf(doc).runs(text);
  const { fontName, fontStyle } = doc.getFont();
  const only = runs.length === 1 ? runs[0] : undefined;
  if (only) {
    doc.setFont(only.family, fontStyle);
    doc.text(only.text, x, y, align === 'left' ? undefined : { align });
  } else {
    const total = widthOfRuns(doc, runs);
    let at = align === 'left' ? x : align === 'right' ? x - total : x - total / 2;
    for (const run of runs) {
      const width = runWidth(doc, run, fontStyle);
      doc.text(run.text, at, y);
      at += width;
    }
  }
  doc.setFont(fontName, fontStyle);
}

/**
 * A word wider than the width on its own, cut into pieces that each fit (one cluster at least):
 * after the last hyphen or slash that fits, else where the width ends. A piece grows by as many
 * clusters as fit, found by doubling and halving rather than one cluster at a time: measuring
 * every longer prefix would cost each line its length again, and the typeface keeps the runs of
 * every text it measured.
 */
function breakWord(doc: jsPDF, word: string, width: number): string[] {
  // Where each cluster begins, and the word's end.
  const starts: number[] = [0];
  for (const cluster of clustersOf(word)) starts.push(starts[starts.length - 1]! + cluster.length);
  const last = starts.length - 1;
  const fits = (from: number, end: number) => textWidth(doc, word.slice(from, starts[end])) <= width;
  const pieces: string[] = [];
  // The piece runs from `from` to the end of cluster `end - 1`.
  let from = 0;
  let end = 0;
  while (end < last) {
    // A piece takes its first cluster whether it fits or not.
    if (starts[end] === from) end += 1;
    if (end < last && fits(from, end + 1)) {
      let fitting = end + 1;
      let step = 1;
      while (fitting + step <= last && fits(from, fitting + step)) {
        fitting += step;
        step *= 2;
      }
      let over = Math.min(fitting + step, last + 1);
      while (over - fitting > 1) {
        const middle = Math.floor((fitting + over) / 2);
        if (fits(from, middle)) fitting = middle;
        else over = middle;
      }
      end = fitting;
    }
    if (end >= last) break;
    const piece = word.slice(from, starts[end]);
    const joint = Math.max(piece.lastIndexOf('-'), piece.lastIndexOf('/')) + 1;
    const cut = joint > 0 && joint < piece.length ? joint : piece.length;
    pieces.push(piece.slice(0, cut));
    from += cut;
    // The cluster that did not fit begins the next piece, after what followed the joint.
    end += 1;
  }
  if (from < word.length) pieces.push(word.slice(from));
  return pieces;
}

/**
 * Lines no wider than `width`: breaks at blanks, keeps the text's own line breaks, and breaks
 * inside a word (or a run of Chinese characters without blanks) only when it is wider than the
 * width on its own.
 */
export function wrapText(doc: jsPDF, text: string, width: number): string[] {
  const lines: string[] = [];
  const fits = (measured: number) => measured <= width + 1e-6;
  // Words are cut into runs on their own, so a line is as wide as its words and blanks.
  const blank = textWidth(doc, ' ');
  for (const paragraph of text.split(/\r\n|\r|\n/)) {
    let line = '';
    let lineWidth = 0;
    for (const word of printableText(paragraph).split(' ')) {
      const wordWidth = textWidth(doc, word);
      const joinedWidth = line === '' ? wordWidth : lineWidth + blank + wordWidth;
      if (fits(joinedWidth)) {
        line = line === '' ? word : `${line} ${word}`;
        lineWidth = joinedWidth;
        continue;
      }
      if (line !== '') lines.push(line);
      if (fits(wordWidth)) {
        line = word;
        lineWidth = wordWidth;
        continue;
      }
      const pieces = breakWord(doc, word, width);
      lines.push(...pieces.slice(0, -1));
      line = pieces[pieces.length - 1] ?? '';
      lineWidth = textWidth(doc, line);
    }
    lines.push(line);
  }
  return lines;
}

/** The width of the widest word: what a text needs so that it breaks only between words. */
export function widestWordWidth(doc: jsPDF, text: string): number {
  const words = printableText(text).split(/[ \r\n]+/);
  return Math.max(0, ...words.map((word) => textWidth(doc, word)));
}

/** The width of the widest of the text's own lines, unwrapped. */
export function widestLineWidth(doc: jsPDF, text: string): number {
  return Math.max(0, ...text.split(/\r\n|\r|\n/).map((line) => textWidth(doc, line)));
}
