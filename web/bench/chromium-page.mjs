// The built page served by Vite's preview server and a headless Chromium to open it in, for the
// scripted page measurements. Needs `make build`. BENCH_DIST=dist names the built page to serve
// (another build, to compare in one pass).
import { chromium } from 'playwright-core';
import { fileURLToPath } from 'node:url';
import { preview } from 'vite';

const webDir = fileURLToPath(new URL('..', import.meta.url));

/** Runs `body(browser, url)` with the page served and Chromium started; both are closed after. */
export async function withBuiltPage(body) {
  const server = await preview({
    root: webDir,
    logLevel: 'silent',
    preview: { host: '127.0.0.1', port: 0 },
    build: { outDir: process.env.BENCH_DIST ?? 'dist' },
  });
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  try {
    return await body(browser, server.resolvedUrls.local[0]);
  } finally {
    await browser.close();
    await server.close();
  }
}

/** The file chooser of File ▸ Open, asked for again when a busy machine let a key press pass. */
export async function chooseFile(page) {
  const shown = page.waitForEvent('filechooser', { timeout: 120_000 });
  for (;;) {
    await page.keyboard.press('Control+o');
    const chooser = await Promise.race([shown, new Promise((resolve) => setTimeout(resolve, 3_000))]);
    if (chooser) return chooser;
  }
}
