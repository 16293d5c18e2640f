// A text that wraps inside a word in a small box (a list entry), handed to the browser as
// short text nodes and cut short where it is very long. Chromium lays out a word wider than its
// box line by line and, in a font with kerning (the interface font has it), shapes the rest of
// the word again after every line: one word of n characters costs n² / (the characters of a
// line), 4 s for 30,000. Adjacent text nodes are still shaped together, so the glyphs and the line
// breaks stay the same, but no line shapes again past the end of its node. Even so a wrapped line
// costs its layout: 10 MB make 330,000 lines and 12 s, so a box shows the text's beginning.

const graphemes = new Intl.Segmenter(undefined, { granularity: 'grapheme' });

/** The longest text node, in UTF-16 code units: what a line may shape again at most. */
export const wrappingPieceLength = 64;
/** The most of a text a wrapping box shows, in UTF-16 code units; a longer text ends in "…". */
export const wrappingTextLength = 10_000;

/** The length of the grapheme that begins at `start`, read from a window that grows as needed. */
function graphemeAt(text: string, start: number): number {
  for (let window = 2 * wrappingPieceLength; ; window *= 2) {
    const first = graphemes.segment(text.slice(start, start + window))[Symbol.iterator]().next().value!;
    if (first.segment.length < window || start + window >= text.length) return first.segment.length;
  }
}

// Letters, signs and ideographs that never join their neighbours into one grapheme: Latin
// before the combining marks, CJK ideographs and Hangul syllables.
function standsAlone(code: number): boolean {
  return (code >= 0x20 && code < 0x300) || (code >= 0x4e00 && code <= 0x9fff) || (code >= 0xac00 && code <= 0xd7a3);
}

/**
 * The end of the piece that begins at `start`: at the piece's length when the characters on
 * either side stand alone, else the last grapheme boundary within it, found in a window a little
 * longer than the piece (boundaries depend on their neighbours alone), or the end of the first
 * grapheme when that is longer than a piece.
 */
function pieceEnd(text: string, start: number): number {
  const full = start + wrappingPieceLength;
  if (standsAlone(text.charCodeAt(full - 1)) && standsAlone(text.charCodeAt(full))) return full;
  let end = start;
  for (const { index } of graphemes.segment(text.slice(start, full + 16))) {
    if (index > wrappingPieceLength) break;
    end = start + index;
  }
  return end > start ? end : start + graphemeAt(text, start);
}

/**
 * The text as it is when it is short, else in pieces of at most `wrappingPieceLength` code
 * units that each end between two characters as the user sees them (a grapheme longer than a
 * piece stays whole); beyond `wrappingTextLength` the pieces stop and "…" follows. A list of
 * strings renders in React as adjacent text nodes.
 */
export function wrappingText(text: string): string | string[] {
  if (text.length <= wrappingPieceLength) return text;
  const pieces: string[] = [];
  let start = 0;
  while (text.length - start > wrappingPieceLength) {
    if (start >= wrappingTextLength) {
      pieces.push('…');
      return pieces;
    }
    const end = pieceEnd(text, start);
    pieces.push(text.slice(start, end));
    start = end;
  }
  pieces.push(text.slice(start));
  return pieces;
}
