// @vitest-environment node
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { gb2312Characters, ownTextCharacters } from './charset.ts';
import { fontCodePoints } from './cmap.ts';
import { buildReportFont } from './index.ts';

const repoRoot = new URL('../../..', import.meta.url).pathname;

describe('report font', () => {
  it('keeps GB 2312, the report symbols and every character our reports print', async () => {
    const font = await buildReportFont();
    const kept = fontCodePoints(font);
    const hanzi = [...gb2312Characters()].filter((c) => c >= '\u4e00' && c <= '\u9fff');
    expect(hanzi).toHaveLength(6763);
    const { printed } = ownTextCharacters(repoRoot);
    const needed = [...hanzi, ...printed, ...'±—：·μσ−~AZaz09'];
    expect(needed.filter((c) => !kept.has(c.codePointAt(0)!))).toEqual([]);
    // The whole source font is about 10.5 MB; the subset is a fraction of it.
    expect(font.byteLength).toBeLessThan(3_000_000);
  }, 60_000);

  it('fails the build when our texts hold a character the font lacks', async () => {
    const root = mkdtempSync(join(tmpdir(), 'quorvel-font-texts-'));
    try {
      mkdirSync(join(root, 'core/i18n'), { recursive: true });
      writeFileSync(join(root, 'core/i18n/dictionaries.cpp'), 'DictionaryEntry{"x", "公差 \u{1F9EA}"},');
      await expect(buildReportFont(root)).rejects.toThrow(/U\+1F9EA/);
    } finally {
      rmSync(root, { recursive: true, force: true });
    }
  });

  it('finds the characters of our texts in the core sources and the report code', () => {
    const { printed } = ownTextCharacters(repoRoot);
    for (const char of '公差分析报告尺寸链编号未命名项目') expect(printed.has(char)).toBe(true);
  });
});
