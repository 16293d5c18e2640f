// @vitest-environment node
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { fontCodePoints } from '../../src/reports/font-cmap.ts';
import { gb2312Characters, ownTextCharacters } from './charset.ts';
import { buildReportFonts } from './index.ts';

const repoRoot = new URL('../../..', import.meta.url).pathname;
function lacking(font: Uint8Array, chars: Iterable<string>): string[] {
  const kept = fontCodePoints(font);
  return [...chars].filter((c) => !kept.has(c.codePointAt(0)!));
}
let built: ReturnType<typeof buildReportFonts> | undefined;
/** One build for the tests that read the fonts: it takes seconds on a busy machine. */
const reportFonts = () => (built ??= buildReportFonts());

describe('report fonts', () => {
  it('keeps GB 2312, the traditional characters, the report symbols and every character our reports print', async () => {
    const { primary, fallback } = await reportFonts();
    const hanzi = [...gb2312Characters()].filter((c) => c >= '\u4e00' && c <= '\u9fff');
    expect(hanzi).toHaveLength(6763);
    expect(lacking(primary, [...hanzi, ...'±—：·μσ−~AZaz09', ...'軸承座端面到鋁合金殼體齒輪箱後總成'])).toEqual([]);
    const { printed } = ownTextCharacters(repoRoot);
    const both = new Set([...fontCodePoints(primary), ...fontCodePoints(fallback)]);
    expect([...printed].filter((c) => !both.has(c.codePointAt(0)!))).toEqual([]);
    // The whole source font is about 10.5 MB with Japanese, Korean and the rare extensions.
    expect(primary.byteLength).toBeLessThan(8_000_000);
  }, 60_000);

  it('the fallback font has what the report font lacks: European letters, Cyrillic, Greek, technical signs', async () => {
    const { primary, fallback } = await reportFonts();
    const european = 'řŘŁłğİıŞşŐőŰűĘęŻżČčĆćĐđ⌀\uFFFD';
    expect(lacking(primary, european)).not.toEqual([]);
    expect(lacking(fallback, [...european, ...'ЖжЁёΔδάΏ±°µ≤≥×⊥∥↔'])).toEqual([]);
    expect(fallback.byteLength).toBeLessThan(400_000);
  }, 60_000);

  it('fails the build when our texts hold a character the font lacks', async () => {
    const root = mkdtempSync(join(tmpdir(), 'quorvel-font-texts-'));
    try {
      mkdirSync(join(root, 'core/i18n'), { recursive: true });
      writeFileSync(join(root, 'core/i18n/dictionaries.cpp'), 'DictionaryEntry{"x", "公差 \u{1F9EA}"},');
      await expect(buildReportFonts(root)).rejects.toThrow(/U\+1F9EA/);
    } finally {
      rmSync(root, { recursive: true, force: true });
    }
  });

  it('finds the characters of our texts in the core sources and the report code', () => {
    const { printed } = ownTextCharacters(repoRoot);
    for (const char of '公差分析报告尺寸链编号未命名项目') expect(printed.has(char)).toBe(true);
  });
});
