// The fonts of one report document and the choice between them, run by run: the report font
// where it has every character, the fallback font where it does not, and a visible replacement
// mark, noted for the message after the export, where neither has one.
import type { jsPDF } from 'jspdf';
import { bytesToBase64 } from '../platform/host/fs';
import { fallbackFontFamily, reportFontFamily, reportFonts, type ReportFontFile, type ReportFontSet } from './report-font';

/** Drawn in place of a character that no embedded font has. */
export const replacementCharacter = '\uFFFD';

export interface TextRun {
  family: string;
  text: string;
}

const graphemes = new Intl.Segmenter('en', { granularity: 'grapheme' });
/** The characters a window of the text holds to begin with; it doubles for a longer cluster. */
const clusterWindow = 256;

/**
 * The text's grapheme clusters, read a window at a time: the segmenter's steps through one long
 * text cost more the longer it is (100,000 characters: 2 s at once, 0.05 s in windows). Every
 * window begins where a cluster begins, and the cluster it cuts short is read again with the next.
 */
export function clustersOf(text: string): string[] {
  const clusters: string[] = [];
  let at = 0;
  let window = clusterWindow;
  while (at < text.length) {
    const read = [...graphemes.segment(text.slice(at, at + window))].map((part) => part.segment);
    if (at + window < text.length) {
      if (read.length < 2) {
        window *= 2;
        continue;
      }
      read.pop();
    }
    for (const cluster of read) {
      clusters.push(cluster);
      at += cluster.length;
    }
    window = clusterWindow;
  }
  return clusters;
}
/** Letters, digits and marks of the alphabetic scripts: one word of them is set in one font. */
const alphabetic = /^[\p{L}\p{M}\p{N}]/u;
const chinese = /^[\p{Script=Han}\p{Script=Bopomofo}]/u;
const isWordPart = (cluster: string) => alphabetic.test(cluster) && !chinese.test(cluster);
/** Control characters other than the line feed. */
const controls = /(?!\n)\p{Cc}/gu;

/** The text as it is printed: composed (NFC), tabs as blanks, other control characters gone. */
export function printableText(text: string): string {
  return text.normalize('NFC').replace(/\t/g, ' ').replace(controls, '');
}

/** The characters of the document drawn as the replacement mark; none for a document without report fonts. */
export function missingCharacters(doc: jsPDF): ReadonlySet<string> {
  return typefaces.get(doc)?.missing ?? new Set();
}

function codePointsOf(text: string): number[] {
  return [...text].map((char) => char.codePointAt(0)!);
}

/** What the writer can set of each font in this document: the characters embedded with it. */
interface EmbeddedFont {
  family: string;
  has(cluster: string): boolean;
}

function embedded(family: string, codePoints: ReadonlySet<number>): EmbeddedFont {
  // The writer maps characters one UTF-16 unit at a time, so only the Basic Multilingual Plane can be set.
  return { family, has: (cluster) => codePointsOf(cluster).every((cp) => cp <= 0xffff && codePoints.has(cp)) };
}

class ReportTypeface {
  /** The characters drawn as the replacement mark, in the order first met. */
  readonly missing = new Set<string>();

  constructor(
    private readonly primary: EmbeddedFont,
    private readonly fallback: EmbeddedFont | undefined,
  ) {}

  /** The font of one cluster on its own, or undefined when no font has it. */
  private fontOf(cluster: string): EmbeddedFont | undefined {
    if (this.primary.has(cluster)) return this.primary;
    return this.fallback?.has(cluster) ? this.fallback : undefined;
  }

  /**
   * The text cut into runs of one font each. A word of an alphabetic script that the report
   * font cannot set whole is set whole in the fallback font, so a name keeps one face.
   */
  runs(text: string): TextRun[] {
    // Layout measures the same words again and again.
    let runs = this.cache.get(text);
    if (!runs) this.cache.set(text, (runs = this.cut(text)));
    return runs;
  }

  private readonly cache = new Map<string, TextRun[]>();

  private cut(text: string): TextRun[] {
    const runs: TextRun[] = [];
    const push = (family: string, piece: string) => {
      const last = runs[runs.length - 1];
      if (last?.family === family) last.text += piece;
      else runs.push({ family, text: piece });
    };
    const clusters = clustersOf(printableText(text));
    for (let at = 0; at < clusters.length; ) {
      let end = at + 1;
      if (isWordPart(clusters[at]!)) while (end < clusters.length && isWordPart(clusters[end]!)) end += 1;
      const word = clusters.slice(at, end);
      const wholeFont = [this.primary, this.fallback].find((font) => font && word.every((cluster) => font.has(cluster)));
      for (const cluster of word) {
        const font = wholeFont ?? this.fontOf(cluster);
        if (font) {
          push(font.family, cluster);
        } else {
          this.missing.add(cluster);
          push(this.fallback?.family ?? this.primary.family, this.fallback ? replacementCharacter : '?');
        }
      }
      at = end;
    }
    return runs;
  }
}

const typefaces = new WeakMap<jsPDF, ReportTypeface>();

export function typefaceOf(doc: jsPDF): ReportTypeface {
  const typeface = typefaces.get(doc);
  if (!typeface) throw new Error('no report fonts registered for this document');
  return typeface;
}

/**
 * The face each text style is set in. Each font goes into the document once, in its one regular
 * weight, and bold texts (labels, heads, titles) are set in that face too: the report font has no
 * heavier one, and size and place set titles and labels apart.
 */
const embeddedStyles: Readonly<Record<string, string>> = { normal: 'normal', bold: 'normal' };

export function embeddedStyle(style: string): string {
  return embeddedStyles[style] ?? 'normal';
}

/** Adds the font to the document, once. */
function addFont(doc: jsPDF, font: ReportFontFile, codePoints: Iterable<number>): void {
  doc.addFileToVFS(font.fileName, bytesToBase64(font.subset(codePoints)));
  doc.addFont(font.fileName, font.family, 'normal');
}

/** Always embedded: the ASCII letters, digits and signs the reports print besides the data. */
const alwaysPrinted = codePointsOf(String.fromCharCode(...Array.from({ length: 95 }, (_, i) => 0x20 + i)));

/**
 * Embeds the report font, cut to the characters of `text` (every character the document can
 * print), and the fallback font when the report font lacks one of them; selects the report font.
 */
export async function registerReportFonts(doc: jsPDF, text: string, fonts: ReportFontSet = reportFonts): Promise<void> {
  // Line breaks lay out lines; they are never drawn.
  const wanted = new Set([...alwaysPrinted, ...codePointsOf(printableText(text)).filter((cp) => cp >= 0x20)]);
  const primary = await fonts.primary();
  const inPrimary = [...wanted].filter((cp) => primary.codePoints.has(cp));
  addFont(doc, primary, inPrimary);

  let fallbackFont: EmbeddedFont | undefined;
  if (inPrimary.length < wanted.size) {
    const fallback = await fonts.fallback();
    // Whole words move to the fallback font, so it carries every character of the text it has.
    const inFallback = [...wanted, replacementCharacter.codePointAt(0)!].filter((cp) => fallback.codePoints.has(cp));
    addFont(doc, fallback, inFallback);
    fallbackFont = embedded(fallbackFontFamily, new Set(inFallback));
  }
  typefaces.set(doc, new ReportTypeface(embedded(reportFontFamily, new Set(inPrimary)), fallbackFont));
  doc.setFont(reportFontFamily, 'normal');
  // The table layer asks for the list of fonts whenever it styles a cell, and the writer builds
  // it anew each time; it is fixed once the fonts are in.
  const fontList = doc.getFontList();
  doc.getFontList = () => fontList;
}
