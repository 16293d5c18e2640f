// The help centre of the built page in Chromium, in both system languages.
import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { helpTopics } from '../src/help/help-topics';
import { launchBrowser } from './browser';
import { openWorkbench } from './workbench';

const shots = resolve(process.cwd(), 'test-results/help');
let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
  mkdirSync(shots, { recursive: true });
});
afterAll(async () => {
  await browser?.close();
});

// What each page's Markdown asks for, counted from its source.
function expectedOf(markdown: string) {
  const lines = markdown.split('\n');
  return {
    heading: lines.find((line) => line.startsWith('# '))!.slice(2),
    tables: lines.filter((line) => /^\|(\s*:?-+:?\s*\|)+$/.test(line)).length,
    displayFormulas: lines.filter((line) => line === '$$').length / 2,
    figure: /!\[([^\]]*)\]\(([^)]+)\)/.exec(markdown)!.slice(1, 3),
    // Whether a display formula has an index or a power.
    scripts: /\$\$[^$]*[_^][^$]*\$\$/.test(markdown),
  };
}

async function openHelp(page: Page) {
  await page.locator('[data-slot="activity-bar"] button').nth(1).click();
  await page.locator('[data-slot="help-center"] article h1').waitFor({ timeout: 20_000 });
}

async function pageFacts(page: Page) {
  const article = page.locator('[data-slot="help-center"] article');
  // Wait for the figure to settle, loaded or not.
  await article.locator('figure img').evaluate(
    (img: HTMLImageElement) =>
      img.complete ||
      new Promise((done) => {
        img.addEventListener('load', done, { once: true });
        img.addEventListener('error', done, { once: true });
      }),
  );
  return article.evaluate((root) => {
    const img = root.querySelector('figure img') as HTMLImageElement;
    // A sub- or superscript is set smaller than the base it hangs on: its text is smaller than
    // the formula's own. A stylesheet from another KaTeX than the one that set the markup sizes
    // nothing, and every script then reads at full size.
    const fontSize = (element: Element) => parseFloat(getComputedStyle(element).fontSize);
    const scripts = [...root.querySelectorAll('.katex .msupsub .vlist > span > span:not(.pstrut)')];
    const fullSizeScripts = scripts.filter((script) => {
      const text = [...script.querySelectorAll('*')].find((inner) => inner.children.length === 0 && inner.textContent) ?? script;
      return fontSize(text) >= fontSize(script.closest('.katex')!);
    });
    return {
      headings: [...root.querySelectorAll('h1')].map((h) => h.textContent),
      katexErrors: root.querySelectorAll('.katex-error').length,
      tables: root.querySelectorAll('table').length,
      displayFormulas: root.querySelectorAll('.katex-display').length,
      figures: root.querySelectorAll('figure').length,
      figure: [root.querySelector('figcaption')?.textContent, img.getAttribute('src')],
      figureDrawn: img.naturalWidth > 0,
      scripts: scripts.length > 0,
      fullSizeScripts: fullSizeScripts.map((script) => script.textContent),
    };
  });
}

describe.each([
  { system: 'zh-CN', language: 'zh' as const, shots: ['shaft-hole', 'statistics'] },
  { system: 'en-US', language: 'en' as const, shots: ['user-guide', 'linear-dimensions'] },
])('help centre with the system language $system', ({ system, language, shots: shotTopics }) => {
  it('renders every topic with its figure, tables and formulas', async () => {
    const { page, context, errors } = await openWorkbench(browser, {}, { locale: system });
    const figureStatus = new Map<string, number>();
    page.on('response', (response) => {
      if (response.url().includes('/help/images/')) figureStatus.set(new URL(response.url()).pathname, response.status());
    });
    await openHelp(page);
    const buttons = page.locator('[data-slot="help-center"] nav button');
    expect(await buttons.allTextContents()).toEqual(
      helpTopics.map((topic) => `${topic.title[language]}${topic.description[language]}`),
    );
    for (const [index, topic] of helpTopics.entries()) {
      const expected = expectedOf(topic.content[language]);
      await buttons.nth(index).click();
      await page.locator('[data-slot="help-center"] article h1', { hasText: expected.heading }).waitFor();
      const facts = await pageFacts(page);
      expect(facts, topic.id).toEqual({
        headings: [expected.heading],
        katexErrors: 0,
        tables: expected.tables,
        displayFormulas: expected.displayFormulas,
        figures: 1,
        figure: expected.figure,
        figureDrawn: true,
        scripts: expected.scripts,
        fullSizeScripts: [],
      });
      expect(figureStatus.get(expected.figure[1]!), topic.id).toBe(200);
      expect(await buttons.nth(index).getAttribute('aria-current')).toBe('page');
      if (shotTopics.includes(topic.id)) await page.screenshot({ path: `${shots}/${topic.id}.${language}.png` });
    }
    expect(errors).toEqual([]);
    await context.close();
  });
});

describe('help centre layout', () => {
  it('scrolls wide tables inside their frame and display formulas on their own', async () => {
    const { page, context } = await openWorkbench(browser, {}, { locale: 'zh-CN' });
    // The page column is then about 160 px wide.
    await page.setViewportSize({ width: 480, height: 700 });
    await openHelp(page);
    await page.locator('[data-slot="help-center"] nav button').nth(2).click();
    await page.locator('[data-slot="help-center"] article h1', { hasText: '孔轴公差' }).waitFor();
    const overflow = await page.locator('[data-slot="help-center"] article').evaluate((article) => {
      const frames = [...article.querySelectorAll('table')].map((table) => table.parentElement!);
      const formulas = [...article.querySelectorAll('.katex-display')];
      const wide = (element: Element) => element.scrollWidth > element.clientWidth;
      return {
        frame: [getComputedStyle(frames[0]!).overflowX, frames.some(wide)],
        formula: [getComputedStyle(formulas[0]!).overflowX, getComputedStyle(formulas[0]!).overflowY, formulas.some(wide)],
        article: article.scrollWidth <= article.clientWidth,
      };
    });
    expect(overflow).toEqual({ frame: ['auto', true], formula: ['auto', 'hidden', true], article: true });
    await context.close();
  });
});
