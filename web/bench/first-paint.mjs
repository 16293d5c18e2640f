// Start-up of the built page: time from navigation to the first paint of the workbench, median
// of cold loads in Chromium and in the desktop window (from process start, where the workbench
// ready with its results, chart and diagram is timed too), and the size of the page's JavaScript
// and CSS after gzip. Needs `make build`.
import { execFileSync, spawnSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { preview } from 'vite';

const webDir = fileURLToPath(new URL('..', import.meta.url));
const assetsDir = `${webDir}dist/assets/`;
const hostExecutable = fileURLToPath(new URL('../../build/native/host/src/quorvel', import.meta.url));
const loads = Number(process.env.BENCH_LOADS ?? 10);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

function gzippedSizes() {
  const total = { js: 0, css: 0 };
  for (const name of readdirSync(assetsDir)) {
    const kind = name.endsWith('.js') ? 'js' : name.endsWith('.css') ? 'css' : undefined;
    if (kind) total[kind] += gzipSync(readFileSync(assetsDir + name)).length;
  }
  return total;
}

/** One cold load in a fresh browser: the first contentful paint, which is the workbench's own. */
async function chromiumLoad(url) {
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 760 } });
    await page.goto(url);
    await page.locator('[data-slot="app-layout"]').waitFor();
    return await page.evaluate(
      () =>
        new Promise((resolve) => {
          const read = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
          const poll = () => (read() === undefined ? requestAnimationFrame(poll) : resolve(read()));
          poll();
        }),
    );
  } finally {
    await browser.close();
  }
}

async function chromiumFirstPaints() {
  const server = await preview({ root: webDir, logLevel: 'silent', preview: { host: '127.0.0.1', port: 0 } });
  try {
    const url = server.resolvedUrls.local[0];
    const times = [];
    for (let i = 0; i < loads; i++) times.push(await chromiumLoad(url));
    return times;
  } finally {
    await server.close();
  }
}

/** From process start, under its own Xvfb; the helper reads the window's pixels. */
function desktopFirstPaints() {
  const helper = fileURLToPath(new URL('./desktop-first-paint.py', import.meta.url));
  const run = spawnSync(
    'xvfb-run',
    ['-a', '-s', '-screen 0 1024x768x24', 'python3', helper, hostExecutable, String(loads)],
    { encoding: 'utf8' },
  );
  if (run.status !== 0) throw new Error(`desktop measurement failed: ${run.stderr}`);
  return JSON.parse(run.stdout);
}

const sizes = gzippedSizes();
const chromiumTimes = await chromiumFirstPaints();
let desktopTimes;
try {
  execFileSync('which', ['xvfb-run']);
  desktopTimes = desktopFirstPaints();
} catch (error) {
  console.log(`desktop window: not measured (${error.message.split('\n')[0]})`);
}

const line = (name, value) => console.log(`${name.padEnd(44)} ${value}`);
line(`first paint, Chromium (median of ${loads})`, `${median(chromiumTimes).toFixed(0)} ms`);
if (desktopTimes) {
  line(`desktop window shown (median of ${loads})`, `${median(desktopTimes.window).toFixed(0)} ms`);
  line(`first paint, desktop window (median of ${loads})`, `${median(desktopTimes.workbench).toFixed(0)} ms`);
  line(`workbench ready, desktop window (median of ${loads})`, `${median(desktopTimes.ready).toFixed(0)} ms`);
}
line('JavaScript, gzip', `${(sizes.js / 1024).toFixed(1)} KiB`);
line('CSS, gzip', `${(sizes.css / 1024).toFixed(1)} KiB`);
