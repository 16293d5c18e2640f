import { afterAll, beforeAll, expect, it } from 'vitest';
import type { Browser } from 'playwright-core';
import { launchBrowser, pageUrl } from './browser';
import { openWorkbench, waitForWorkbench } from './workbench';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

it('starts as the workbench with its document set up and no console error or failed request', async () => {
  const { page, errors, context } = await openWorkbench(browser);
  expect(await page.title()).toBe('Quorvel Calculator');
  expect(
    await page.evaluate(() => ({
      lang: document.documentElement.lang,
      icon: document.querySelector('link[rel="icon"]')?.getAttribute('type'),
      viewport: document.querySelector('meta[name="viewport"]')?.getAttribute('content'),
      scripts: [...document.querySelectorAll('script[type="module"]')].map((s) => new URL((s as HTMLScriptElement).src).pathname),
      styles: [...document.querySelectorAll('link[rel="stylesheet"]')].map((l) => new URL((l as HTMLLinkElement).href).pathname),
      theme: document.documentElement.className,
    })),
  ).toMatchObject({
    lang: 'en',
    icon: 'image/svg+xml',
    viewport: 'width=device-width, initial-scale=1.0',
    scripts: [expect.stringMatching(/^\/assets\/.+\.js$/)],
    styles: [expect.stringMatching(/^\/assets\/.+\.css$/)],
    theme: 'light',
  });
  for (const label of ['File', 'View', 'Help']) {
    expect(await page.locator('[data-slot="menubar-trigger"]', { hasText: label }).count()).toBe(1);
  }
  // The PDF writer is fetched on the first export, not parsed at every start.
  const withPdfWriter = await page.evaluate(async () => {
    const scripts = performance.getEntriesByType('resource').map((entry) => entry.name).filter((name) => name.endsWith('.js'));
    const texts = await Promise.all(scripts.map(async (name) => [name, await (await fetch(name)).text()] as const));
    return texts.filter(([, text]) => text.includes('jsPDF')).map(([name]) => name);
  });
  expect(withPdfWriter).toEqual([]);
  expect(errors).toEqual([]);
  await context.close();
});

it('fetches the core module once, compiled from the page document while the scripts load', async () => {
  const { page, errors, context } = await openWorkbench(browser);
  expect(
    await page.evaluate(async () => ({
      startedEarly: (await globalThis.__QUORVEL_CORE_COMPILE__) instanceof WebAssembly.Module,
      fetches: performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith('.wasm')).length,
    })),
  ).toEqual({ startedEarly: true, fetches: 1 });
  expect(errors).toEqual([]);
  await context.close();
});

it('draws the chain diagram fitted to its pane in the first frame that shows it', async () => {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  const page = await context.newPage();
  // After every frame (a message posted from its animation callback runs once it is rendered),
  // the drawn width of the diagram, until 20 frames have shown it.
  await page.addInitScript(() => {
    const widths: string[] = [];
    Object.assign(window, { diagramWidths: widths });
    const afterFrame = () => {
      const svg = document.querySelector('[data-chain-diagram] svg');
      if (svg) widths.push(svg.getAttribute('width') ?? '');
      if (widths.length < 20) requestAnimationFrame(nextFrame);
    };
    const nextFrame = () => {
      const channel = new MessageChannel();
      channel.port1.onmessage = afterFrame;
      channel.port2.postMessage(null);
    };
    requestAnimationFrame(nextFrame);
  });
  await page.goto(pageUrl());
  await waitForWorkbench(page);
  await page.waitForFunction(() => (window as unknown as { diagramWidths: string[] }).diagramWidths.length === 20);
  const widths = await page.evaluate(() => (window as unknown as { diagramWidths: string[] }).diagramWidths);
  // Every frame shows the first frame's width: a drawing fitted later would differ.
  expect(widths.filter((width) => width !== widths[0])).toEqual([]);
  await context.close();
});
