import { describe, expect, it, vi } from 'vitest';
import { createReportFontLoader, minimumFontBytes, reportFontSources } from './report-font';

const ownAsset = '/fonts/NotoSansSC-Regular.ttf';
const publicCopy = 'https://fonts.example/NotoSansSC-Regular.ttf';

function answer(bytes: number, status = 200): Response {
  return new Response(new Uint8Array(bytes).fill(65), { status });
}

describe('report font loading', () => {
  it('tries the page asset first, then the public copy', () => {
    expect(reportFontSources[0]).toBe(ownAsset);
    expect(reportFontSources).toHaveLength(2);
  });

  it.each([
    ['1023 bytes from the asset are skipped', [answer(1023), answer(2000)], 2000],
    ['1024 bytes are a font', [answer(minimumFontBytes)], 1024],
    ['a failed status goes on to the next source', [answer(5000, 404), answer(3000)], 3000],
  ])('%s', async (_, answers, expectedBytes) => {
    const fetchFont = vi.fn<(url: string) => Promise<Response>>();
    for (const response of answers) fetchFont.mockResolvedValueOnce(response);
    const font = await createReportFontLoader([ownAsset, publicCopy], fetchFont)();
    expect(font.byteLength).toBe(expectedBytes);
    expect(fetchFont.mock.calls.map(([url]) => url)).toEqual([ownAsset, publicCopy].slice(0, answers.length));
  });

  it('fails with its own text and the last failed fetch as the cause', async () => {
    const network = new TypeError('Failed to fetch');
    const load = createReportFontLoader([ownAsset, publicCopy], async (url) => {
      if (url === ownAsset) return answer(10, 200);
      throw network;
    });
    const failure = await load().catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(Error);
    expect((failure as Error).message).toBe('无法加载 PDF 中文字体');
    expect((failure as Error).cause).toBe(network);
    const badAnswersOnly = createReportFontLoader([ownAsset], async () => answer(0, 500));
    expect(((await badAnswersOnly().catch((error: unknown) => error)) as Error).cause).toBeUndefined();
  });

  it('shares one load, keeps a loaded font and tries again after a failure', async () => {
    let online = false;
    const fetchFont = vi.fn(async () => {
      if (!online) throw new TypeError('offline');
      return answer(4096);
    });
    const load = createReportFontLoader([ownAsset], fetchFont);
    await expect(load()).rejects.toThrow('无法加载 PDF 中文字体');
    online = true;
    const [first, second] = await Promise.all([load(), load()]);
    expect(first).toBe(second);
    expect(fetchFont).toHaveBeenCalledTimes(2); // one failed load, one shared load
    await load();
    expect(fetchFont).toHaveBeenCalledTimes(2);
  });
});
