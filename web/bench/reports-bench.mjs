// Benchmark of the PDF exports in Chromium: `node bench/reports-bench.mjs` from web/. The seed
// chain's report and 3- and 20-chain project reports, the first export (font load included) and
// warm ones, with the file sizes.
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { createServer } from 'vite';

const webDir = fileURLToPath(new URL('..', import.meta.url));
const warmRuns = Number(process.env.BENCH_RUNS ?? 5);

const server = await createServer({
  root: webDir,
  configFile: `${webDir}vite.config.ts`,
  logLevel: 'error',
  server: { host: '127.0.0.1', port: 0, hmr: false },
});
await server.listen();
// The dev server cuts the report fonts on their first request; ask for them once here, so that
// the first export measures the page's own font load and not the font build.
for (const font of ['fonts/NotoSansSC-Regular.ttf', 'fonts/DejaVuSans.ttf']) {
  await (await fetch(new URL(font, server.resolvedUrls.local[0]))).arrayBuffer();
}
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
  const page = await browser.newPage({ acceptDownloads: true });
  page.context().on('page', (tab) => void tab.close()); // the new tab each export opens
  await page.goto(new URL('e2e/pages/reports.html', server.resolvedUrls.local[0]).toString());
  await page.locator('body[data-ready]').waitFor({ state: 'attached', timeout: 60_000 });

  async function exportOnce(run) {
    const [download, ms] = await Promise.all([page.waitForEvent('download'), page.evaluate(run)]);
    const bytes = (await (await download.createReadStream()).toArray()).reduce((n, chunk) => n + chunk.length, 0);
    return { ms, bytes };
  }
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

  async function report(label, run) {
    const first = await exportOnce(run);
    const warm = [];
    for (let i = 0; i < warmRuns; i += 1) warm.push(await exportOnce(run));
    console.log(
      `${label.padEnd(34)} first ${first.ms.toFixed(0).padStart(5)} ms, warm median ${median(warm.map((w) => w.ms)).toFixed(0).padStart(5)} ms, ` +
        `${(first.bytes / 1024).toFixed(0)} KB`,
    );
  }
  // The font is loaded once per page life, so only the first export pays for it.
  await report('chain report (seed chain, en-US)', () => window.reportsTest.exportChain('en-US'));
  await report('chain report (seed chain, zh-CN)', () => window.reportsTest.exportChain('zh-CN'));
  await report('project report (3 chains, en-US)', () => window.reportsTest.exportProject('en-US', 3));
  await report('project report (20 chains, en-US)', () => window.reportsTest.exportProject('en-US', 20));
  await report('project report (20 chains, zh-CN)', () => window.reportsTest.exportProject('zh-CN', 20));
} finally {
  await browser.close();
  await server.close();
}
