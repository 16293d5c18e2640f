import { describe, expect, it } from 'vitest';
import { wrappingPieceLength, wrappingText, wrappingTextLength } from './wrapping-text';

const graphemes = new Intl.Segmenter(undefined, { granularity: 'grapheme' });
const graphemesOf = (text: string) => [...graphemes.segment(text)].map(({ segment }) => segment);

describe('wrappingText', () => {
  it.each([
    { name: 'empty', text: '' },
    { name: 'a short word', text: 'P-100' },
    { name: 'exactly one piece', text: 'x'.repeat(wrappingPieceLength) },
  ])('leaves $name as it is', ({ text }) => {
    expect(wrappingText(text)).toBe(text);
  });

  it.each([
    { name: 'an unbroken Latin run', text: 'x'.repeat(1000) },
    { name: 'words with blanks', text: 'abcdefghi '.repeat(100) },
    { name: 'ideographs', text: '垫片压缩'.repeat(200) },
    { name: 'letters with combining accents', text: 'e\u0301'.repeat(300) },
    { name: 'flags of two regional indicators', text: '\u{1F1EB}\u{1F1F7}'.repeat(200) },
    { name: 'family emoji joined by ZWJ', text: 'a\u{1F468}\u200D\u{1F469}\u200D\u{1F467}'.repeat(100) },
    { name: 'Hangul syllables and jamo', text: '한\u1100\u1161\u11A8'.repeat(100) },
    { name: 'a letter with more marks than a piece holds', text: `a${'\u0301'.repeat(200)}${'x'.repeat(100)}` },
  ])('cuts $name into short pieces between graphemes, losing nothing', ({ text }) => {
    const pieces = wrappingText(text);
    expect(Array.isArray(pieces)).toBe(true);
    expect((pieces as string[]).join('')).toBe(text);
    for (const piece of pieces as string[]) {
      const [first] = graphemesOf(piece);
      // A piece is short, unless one grapheme alone is longer.
      expect(piece.length <= wrappingPieceLength || first === piece).toBe(true);
    }
    // No grapheme spans two pieces.
    expect((pieces as string[]).flatMap(graphemesOf)).toEqual(graphemesOf(text));
  });

  it('shows the beginning of a very long text and ends it in an ellipsis', () => {
    const text = `${'x'.repeat(wrappingTextLength)}${'y'.repeat(5 * wrappingTextLength)}`;
    const pieces = wrappingText(text) as string[];
    const shown = pieces.join('');
    expect(pieces.at(-1)).toBe('…');
    expect(shown.startsWith('x'.repeat(wrappingTextLength))).toBe(true);
    expect(shown.length).toBeLessThan(wrappingTextLength + 2 * wrappingPieceLength);
  });
});
