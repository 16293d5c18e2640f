import { mkdirSync, readFileSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import type { LocaleId } from '../src/core';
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
    // The page redraws once it has taken the store's changes: on a busy machine, later.
    const texts = () => page.locator('[data-chain-diagram] text').allTextContents();
    await expect.poll(texts).toContain('<img src=x onerror="document.title=\'pwned\'">=8');
    expect(await texts()).toContain('<script>document.title="pwned"</script> & 尺寸=−8.300');
    expect(await page.locator('[data-chain-diagram] img, [data-chain-diagram] script').count()).toBe(0);
    expect(await page.title()).toBe('Chain visuals');
    expect(await page.locator('.quorvel-chart svg').getAttribute('aria-label')).toBe('公差分布对比图');
    await page.screenshot({ path: `${shots}visuals-hostile-zh.png` });
    expect(errors).toEqual([]);
  });
});

interface LabelChain {
  name: string;
  specification: Record<string, unknown>;
  chainRows: Record<string, unknown>[];
}
const labelChains: { ordinary: LabelChain[]; crowded: LabelChain[] } = JSON.parse(
  readFileSync(new URL('../../core/tests/fixtures/label-chains.json', import.meta.url), 'utf8'),
);

/** Opens the chain in the store, in the locale, and waits until the diagram shows it. */
async function showChain(page: Page, chain: LabelChain, locale: LocaleId): Promise<void> {
  await page.evaluate(
    ({ chain, locale }) => {
      const core = window.visualsCore!;
      const project = core.createProject('Demo', false, locale);
      const [first] = project.chains;
      first!.chainRows = chain.chainRows.map((row) => core.normalizeChainRow(row));
      first!.specification = { ...first!.specification, lowerLimit: 'NA', upperLimit: 'NA', ...chain.specification };
      window.visualsTest!.getState().loadProject(null, project);
      window.visualsTest!.getState().setLocale(locale);
    },
    { chain, locale },
  );
  const expected = await page.evaluate(() => {
    const { chainRows, specification, analysis, locale } = window.visualsTest!.getState();
    const markup = window.visualsCore!.renderChainDiagramMarkup(chainRows, specification, analysis, locale)!;
    return [...new DOMParser().parseFromString(markup, 'image/svg+xml').querySelectorAll('text')].map((t) => t.textContent).join('|');
  });
  await expect.poll(() => page.locator('[data-chain-diagram] text').allTextContents().then((texts) => texts.join('|'))).toBe(expected);
}

/**
 * Where texts of a drawing overprint each other or leave it, by the boxes Chromium lays them out
 * in: each svg's texts in its view box, and the chart's labels in the chart's frame.
 */
function textProblems(): string[] {
  const problems: string[] = [];
  const e = 0.01;
  type Box = { text: string; left: number; top: number; right: number; bottom: number };
  const check = (where: string, boxes: Box[], room: Omit<Box, 'text'>) => {
    boxes.forEach((a, i) => {
      if (a.left < room.left - e || a.right > room.right + e || a.top < room.top - e || a.bottom > room.bottom + e) {
        problems.push(`${where}: "${a.text}" leaves the drawing`);
      }
      for (const b of boxes.slice(i + 1)) {
        if (a.left < b.right - e && b.left < a.right - e && a.top < b.bottom - e && b.top < a.bottom - e) {
          problems.push(`${where}: "${a.text}" over "${b.text}"`);
        }
      }
    });
  };
  const svgCheck = (where: string, svgs: SVGSVGElement[]) => {
    const [x, y, width, height] = svgs[0]!.getAttribute('viewBox')!.split(' ').map(Number) as [number, number, number, number];
    const boxes = svgs.flatMap((svg) =>
      [...svg.querySelectorAll('text')].map((t) => {
        const box = t.getBBox();
        return { text: t.textContent ?? '', left: box.x, top: box.y, right: box.x + box.width, bottom: box.y + box.height };
      }),
    );
    check(where, boxes, { left: x, top: y, right: x + width, bottom: y + height });
  };
  svgCheck('diagram on screen', [...document.querySelectorAll<SVGSVGElement>('[data-chain-diagram] svg')]);
  const frame = document.querySelector('.quorvel-chart-frame');
  if (frame) {
    const room = frame.getBoundingClientRect();
    const labels = [...document.querySelectorAll('[data-chart-label]')].map((label) => {
      const box = label.getBoundingClientRect();
      return { text: label.textContent ?? '', left: box.left, top: box.top, right: box.right, bottom: box.bottom };
    });
    check('chart on screen', labels, { left: room.left, top: room.top, right: room.right, bottom: Infinity });
  }
  const { chainRows, specification, analysis, locale } = window.visualsTest!.getState();
  const core = window.visualsCore!;
  const reports = {
    'report diagram': core.renderChainDiagramMarkup(chainRows, specification, analysis, locale),
    'report chart': core.renderDistributionChartSvg(analysis, specification.lowerLimit, specification.upperLimit, locale),
  };
  for (const [where, markup] of Object.entries(reports)) {
    if (!markup) continue;
    const holder = document.createElement('div');
    holder.style.cssText = 'position: absolute; left: 0; top: 0; visibility: hidden';
    holder.innerHTML = markup;
    document.body.append(holder);
    svgCheck(where, [holder.querySelector('svg')!]);
    holder.remove();
  }
  return problems;
}

describe('the labels of the chain visuals in Chromium', () => {
  it('stand clear of each other and inside the drawings, on screen and in the reports', async () => {
    const { page, errors } = await openVisuals();
    for (const locale of ['en-US', 'zh-CN'] as const) {
      for (const chain of [...labelChains.crowded, ...labelChains.ordinary]) {
        await showChain(page, chain, locale);
        expect(await page.evaluate(textProblems), `${chain.name}, ${locale}`).toEqual([]);
        if (labelChains.crowded.includes(chain)) await page.screenshot({ path: `${shots}labels-${chain.name.replaceAll(' ', '-')}-${locale}.png` });
      }
    }
    expect(errors).toEqual([]);
  });
});
