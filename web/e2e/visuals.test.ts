import { mkdirSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser, watchErrors } from './browser';
import { startDevServer } from './dev-server';

let browser: Browser;
let server: Awaited<ReturnType<typeof startDevServer>>;
const shots = new URL('../test-results/', import.meta.url).pathname;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), startDevServer()]);
  mkdirSync(shots, { recursive: true });
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
});

async function openVisuals(): Promise<{ page: Page; errors: string[] }> {
  const page = await browser.newPage({ viewport: { width: 1100, height: 420 } });
  const errors = watchErrors(page);
  await page.goto(server.url('e2e/pages/visuals.html'));
  await page.locator('body[data-ready]').waitFor({ state: 'attached', timeout: 30_000 });
  return { page, errors };
}

const shownSize = (page: Page) =>
  page.locator('[data-chain-diagram] svg[role="img"]').evaluate((svg) => [Number(svg.getAttribute('width')), Number(svg.getAttribute('height'))]);

describe('the chain visuals in Chromium', () => {
  it('fit the seed chain to the pane and zoom on Control and the wheel only', async () => {
    const { page, errors } = await openVisuals();
    // Fitted to the room inside the scroll box (its border, gutter and the drawing's padding
    // aside): at 100 % it fills the box one way and neither way scrolls.
    const scroller = page.locator('[data-chain-diagram="true"]');
    const room = await scroller.evaluate((box) => {
      const padding = parseFloat(getComputedStyle(box.firstElementChild!).paddingLeft);
      return [box.clientWidth - 2 * padding, box.clientHeight - 2 * padding];
    });
    const fit = Math.min(room[0]! / 520, room[1]! / 172);
    const [width, height] = await shownSize(page);
    expect(width).toBeCloseTo(520 * fit, 6);
    expect(height).toBeCloseTo(172 * fit, 6);
    expect(await scroller.evaluate((box) => [box.scrollWidth - box.clientWidth, box.scrollHeight - box.clientHeight])).toEqual([0, 0]);
    await page.screenshot({ path: `${shots}visuals-seed.png` });

    await scroller.hover();
    await page.keyboard.down('Control');
    await page.mouse.wheel(0, -120);
    await page.keyboard.up('Control');
    await expect.poll(() => page.locator('.quorvel-zoom-percent').textContent()).toBe('115%');
    await page.mouse.wheel(200, 0); // no Control: the container scrolls, the zoom stays
    expect(await page.locator('.quorvel-zoom-percent').textContent()).toBe('115%');
    await expect.poll(() => scroller.evaluate((e) => e.scrollLeft)).toBeGreaterThan(0);
    expect(errors).toEqual([]);
  });

  it('show hostile part codes as text and follow the store', async () => {
    const { page, errors } = await openVisuals();
    await page.evaluate(() => {
      const store = window.visualsTest!;
      const [first, second] = store.getState().chainRows;
      store.getState().updateChainRow(first!.id, { partCode: '<img src=x onerror="document.title=\'pwned\'">' });
      store.getState().updateChainRow(second!.id, { partCode: '<script>document.title="pwned"</script> & 尺寸' });
      store.getState().setLocale('zh-CN');
    });
    const texts = await page.locator('[data-chain-diagram] text').allTextContents();
    expect(texts).toContain('<img src=x onerror="document.title=\'pwned\'">=8');
    expect(texts).toContain('<script>document.title="pwned"</script> & 尺寸=−8.300');
    expect(await page.locator('[data-chain-diagram] img, [data-chain-diagram] script').count()).toBe(0);
    expect(await page.title()).toBe('Chain visuals');
    expect(await page.locator('.quorvel-chart svg').getAttribute('aria-label')).toBe('公差分布对比图');
    await page.screenshot({ path: `${shots}visuals-hostile-zh.png` });
    expect(errors).toEqual([]);
  });
});
