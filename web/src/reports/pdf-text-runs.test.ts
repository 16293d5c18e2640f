import { beforeAll, describe, expect, it, vi } from 'vitest';
import type { jsPDF } from 'jspdf';
import { setReportFont } from './pdf-text';
import { textWidth, wrapText } from './pdf-text-runs';
import { fallbackFontFamily as fallback, reportFontFamily as report } from './report-font';
import { serveTestFont, testDocument } from './report-test-kit';
import { missingCharacters, typefaceOf } from './report-typeface';

vi.setConfig({ testTimeout: 30_000 });
beforeAll(serveTestFont);

const samples = 'Jiří Dvořák, Łukasz Wójcik 軸承座 ⌀10 ±0.02 e\u0301 20\u202fPM 😀 Ağaoğlu İnce 名义尺寸';
let doc: jsPDF;
beforeAll(async () => {
  doc = await testDocument(samples);
  setReportFont(doc, 9, 'normal');
});

describe('runs', () => {
  it.each([
    ['a word the report font has whole stays in it', 'Wójcik', [[report, 'Wójcik']]],
    ['a word with a letter it lacks goes whole to the fallback', 'Dvořák,', [[fallback, 'Dvořák'], [report, ',']]],
    ['Traditional Chinese and signs the report font has', '軸承座 ±0.02', [[report, '軸承座 ±0.02']]],
    ['a sign only the fallback has, beside digits the report font has', '⌀10', [[fallback, '⌀'], [report, '10']]],
    ['a decomposed accent is composed first', 'e\u0301', [[report, 'é']]],
    ['a narrow no-break space the report font lacks', '20\u202fPM', [[report, '20'], [fallback, '\u202f'], [report, 'PM']]],
    ['a character no font has becomes the replacement mark', 'a😀', [[report, 'a'], [fallback, '\uFFFD']]],
  ])('%s', (_, text, runs) => {
    expect(typefaceOf(doc).runs(text).map((run) => [run.family, run.text])).toEqual(runs);
  });

  it('keeps the characters no font has for the message', () => {
    typefaceOf(doc).runs('😀');
    expect([...missingCharacters(doc)]).toEqual(['😀']);
  });
});

describe('wrapText', () => {
  it.each([
    ['breaks between words', 'Axial clearance between bearing outer ring', 30, ['Axial clearance', 'between bearing', 'outer ring']],
    ['keeps the text\'s own line breaks', 'Hole/Shaft Fit\nFloat align', 100, ['Hole/Shaft Fit', 'Float align']],
    ['breaks a word only when it is wider than the width on its own, after a hyphen where one fits', 'A GB-200-HOUSING-REAR-FLANGE', 20, ['A', 'GB-200-', 'HOUSING-', 'REAR-', 'FLANGE']],
    ['breaks a word without hyphens where the width ends', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 20, ['ABCDEFGHIJ', 'KLMNOPQRS', 'TUVWXYZ']],
    ['treats a run of Chinese characters as one word', '名义尺寸 軸承座', 14, ['名义尺寸', '軸承座']],
  ])('%s', (_, text, width, lines) => {
    const wrapped = wrapText(doc, text, width);
    expect(wrapped).toEqual(lines);
    for (const line of wrapped) expect(textWidth(doc, line)).toBeLessThanOrEqual(width + 1e-6);
  });

  const graphemes = new Intl.Segmenter('en', { granularity: 'grapheme' });
  it.each([
    ['letters of mixed widths', 'WójcikJiří'.repeat(600)],
    ['a path, cut after its slashes', 'usr/share/quorvel/'.repeat(300)],
    ['a part code, cut after its hyphens', 'GB-200-HOUSING-'.repeat(400)],
    ['Chinese characters', '名义尺寸軸承座'.repeat(800)],
  ])('cuts a long word of %s into lines that each fit and hold all that fits', (_, word) => {
    const width = 40;
    const lines = wrapText(doc, word, width);
    expect(lines.join('')).toBe(word);
    lines.forEach((line, index) => {
      expect(textWidth(doc, line)).toBeLessThanOrEqual(width + 1e-6);
      const next = lines[index + 1];
      if (next === undefined || /[-/]$/.test(line)) return;
      const [nextCluster] = [...graphemes.segment(next)].map(({ segment }) => segment);
      expect(textWidth(doc, line + nextCluster)).toBeGreaterThan(width);
    });
  });

  it('measures a line as the sum of its runs', () => {
    const parts = ['Jiří', ' ', 'Wójcik'];
    const sum = parts.reduce((total, part) => total + textWidth(doc, part), 0);
    expect(textWidth(doc, parts.join(''))).toBeCloseTo(sum, 9);
  });
});
