// @vitest-environment node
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

  it('finds the characters of our texts in the core sources and the report code', () => {
    const { printed } = ownTextCharacters(repoRoot);
    for (const char of '公差分析报告尺寸链编号未命名项目') expect(printed.has(char)).toBe(true);
  });
});
