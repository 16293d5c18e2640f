// Benchmark of the PDF exports of the built page in headless Chromium, as a user starts them:
// the seed chain's report from the Export PDF button, and the project reports of 20 and 50 seed
// chains (each drawn apart) from File ▸ Print Project Report. For each: the first export of a
// fresh page (the PDF library, the font subsetter and the report font are loaded then) and the
// median of the warm ones after it, from the pointer press to the download; the CPU time the
// browser spent on a warm one; the file's size. Needs `make build`.
//
//   BENCH_DIST=/work/baseline/dist,dist   the built pages to compare, measured in turn each round
//   BENCH_ROUNDS=3                        rounds, each on fresh pages
//   BENCH_WARM=3                          warm exports after the first one, per page
//   BENCH_CASES=chain,project-20,project-50   (and chain-1000: 1,000 rows; project-50-long: 28 rows a chain)
//   BENCH_LOCALES=en-US,zh-CN
//   BENCH_KEEP=/tmp/dir                   keeps the last PDF of every case there, named by the
//                                         build's place in BENCH_DIST (0-chain-en-US.pdf, …)
//   BENCH_PROFILE=/tmp/dir                a CPU profile of the page's thread over the last warm
//                                         export of every case, kept there likewise
//                                         (0-project-20-en-US.cpuprofile, for DevTools) and
//                                         summed up by the functions that took the most time
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { preview } from 'vite';
import { loadCore } from './harness.mjs';
import { benchRows } from './stored-chain.mjs';

const webDir = fileURLToPath(new URL('..', import.meta.url));
const dists = (process.env.BENCH_DIST ?? 'dist').split(',');
const rounds = Number(process.env.BENCH_ROUNDS ?? 3);
const warmRuns = Number(process.env.BENCH_WARM ?? 3);
const caseNames = (process.env.BENCH_CASES ?? 'chain,project-20,project-50').split(',');
const locales = (process.env.BENCH_LOCALES ?? 'en-US,zh-CN').split(',');
const keep = process.env.BENCH_KEEP;
const profileDir = process.env.BENCH_PROFILE;

const menuWords = {
  'en-US': { file: 'File', print: 'Print Project Report' },
  'zh-CN': { file: '文件', print: '打印项目报告' },
};

/**
 * The stored state of a project of `count` seed chains, each drawn apart (its first row a little
 * longer), every third with limits it misses; with `rows`, each chain holds that many rows, every
 * tenth a pair, and its diagram is tall.
 */
function storedProject(core, locale, count, rows) {
  const project = core.createProject('Demo', true, locale);
  for (let i = 2; i <= count; i += 1) {
    const chain = core.createChain(String(i), true, locale);
    chain.header.calculatedInterface = `Gap ${i}`;
    chain.chainRows[0].nominalDim += i / 100;
    if (i % 3 === 0) chain.specification = { ...chain.specification, lowerLimit: -0.1, upperLimit: 0.1 };
    project.chains.push(chain);
  }
  if (rows) for (const chain of project.chains) chain.chainRows = benchRows(core, rows);
  return JSON.stringify({ state: { project, activeChainId: project.chains[0].id, locale }, version: 0 });
}

// Before the page's scripts: note each pointer press and each download the page starts (with
// the PDF's size), and keep the new tab an export opens from opening.
function instrument() {
  window.__bench = { pressedAt: 0, saved: [] };
  addEventListener('pointerdown', () => (window.__bench.pressedAt = performance.now()), true);
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    if (this.download) {
      const entry = { ms: performance.now() - window.__bench.pressedAt, bytes: 0, url: this.href };
      window.__bench.saved.push(entry);
    }
    return click.call(this);
  };
  window.open = () => null;
}

const exportChain = (page) => page.locator('[data-slot="workspace"] button[aria-busy]').click();
const cases = {
  chain: { count: 1, start: exportChain },
  // A chain report of 33 pages or so: its input table runs over most of them.
  'chain-1000': { count: 1, rows: 1000, start: exportChain },
  'project-20': { count: 20, start: printProject },
  'project-50': { count: 50, start: printProject },
  // As the project whose diagrams came out 2080 × 2592 pixels: 28 rows a chain.
  'project-50-long': { count: 50, rows: 28, start: printProject },
};

async function printProject(page, locale) {
  const words = menuWords[locale];
  await page.locator('[data-slot="menubar-trigger"]', { hasText: words.file }).click();
  await page.getByRole('menuitem', { name: words.print }).click();
}

/** One export: its time and its PDF (the bytes only when they are kept). */
async function exportOnce(page, start, locale) {
  const before = await page.evaluate(() => window.__bench.saved.length);
  const cpuBefore = browserCpuSeconds();
  await start(page, locale);
  await page.waitForFunction((n) => window.__bench.saved.length > n, before, { timeout: 600_000, polling: 50 });
  const cpu = browserCpuSeconds() - cpuBefore;
  const saved = await page.evaluate(async (withBytes) => {
    const entry = window.__bench.saved.at(-1);
    const bytes = new Uint8Array(await (await fetch(entry.url)).arrayBuffer());
    return { ms: entry.ms, bytes: bytes.length, pdf: withBytes ? Array.from(bytes) : undefined };
  }, Boolean(keep));
  return { ...saved, cpu };
}

/**
 * CPU seconds spent so far by the browser's processes, the ones this benchmark started (every
 * thread: the page's, its workers', the raster threads'): on a machine others keep busy, this
 * varies far less than the time taken.
 */
function browserCpuSeconds() {
  const rootPid = process.pid;
  const ticksPerSecond = 100;
  const stats = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const fields = readFileSync(`/proc/${entry}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
      stats.set(Number(entry), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch {
      // gone meanwhile
    }
  }
  const inTree = (pid) => {
    for (let at = stats.get(pid)?.parent ?? 0; at > 1; at = stats.get(at)?.parent ?? 0) if (at === rootPid) return true;
    return false;
  };
  let ticks = 0;
  for (const [pid, { ticks: own }] of stats) if (inTree(pid)) ticks += own;
  return ticks / ticksPerSecond;
}

/** The functions that took the most of a profile's time on their own, with their share. */
function topFunctions(profile, count = 12) {
  const selfMs = new Map();
  const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
  const gaps = profile.timeDeltas;
  profile.samples.forEach((id, i) => {
    const { functionName, url, lineNumber } = nodes.get(id).callFrame;
    const name = `${functionName || '(anonymous)'} ${url.split('/').at(-1)}:${lineNumber + 1}`;
    selfMs.set(name, (selfMs.get(name) ?? 0) + (gaps[i + 1] ?? 0) / 1000);
  });
  const total = [...selfMs.values()].reduce((sum, ms) => sum + ms, 0);
  return [...selfMs]
    .sort((a, b) => b[1] - a[1])
    .slice(0, count)
    .map(([name, ms]) => `  ${ms.toFixed(0).padStart(6)} ms ${((100 * ms) / total).toFixed(1).padStart(5)} %  ${name}`);
}

/** The export run under the page's CPU profiler; the profile is kept in `file`. */
async function profiledExport(page, run, file) {
  const session = await page.context().newCDPSession(page);
  await session.send('Profiler.enable');
  await session.send('Profiler.setSamplingInterval', { interval: 200 });
  await session.send('Profiler.start');
  const result = await run();
  const { profile } = await session.send('Profiler.stop');
  await session.detach();
  mkdirSync(profileDir, { recursive: true });
  writeFileSync(file, JSON.stringify(profile));
  return { ...result, top: topFunctions(profile) };
}

/** The machine's load, averaged over the last minute: others share it. */
const loadAverage = () => Number(readFileSync('/proc/loadavg', 'utf8').split(' ')[0]);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const servers = await Promise.all(
  dists.map((dist) =>
    preview({ root: webDir, logLevel: 'silent', preview: { host: '127.0.0.1', port: 0 }, build: { outDir: resolve(webDir, dist) } }),
  ),
);
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const core = await loadCore();
const results = new Map(); // "case locale dist" → { first: [], warm: [], bytes }
try {
  for (let round = 0; round < rounds; round += 1) {
    for (const name of caseNames) {
      for (const locale of locales) {
        const stored = storedProject(core, locale, cases[name].count, cases[name].rows);
        for (const [index, dist] of dists.entries()) {
          const context = await browser.newContext({ viewport: { width: 1400, height: 900 }, acceptDownloads: true });
          await context.addInitScript(instrument);
          await context.addInitScript((text) => localStorage.setItem('quorvel-app', text), stored);
          const page = await context.newPage();
          page.on('dialog', (dialog) => void dialog.accept());
          await page.goto(servers[index].resolvedUrls.local[0]);
          await page.locator('[data-slot="app-layout"]').waitFor({ timeout: 60_000 });
          const key = `${name} ${locale} ${dist}`;
          const entry = results.get(key) ?? { first: [], warm: [], cpu: [], load: [], bytes: 0 };
          const first = await exportOnce(page, cases[name].start, locale);
          entry.first.push(first.ms);
          for (let i = 0; i < warmRuns; i += 1) {
            const once = () => exportOnce(page, cases[name].start, locale);
            const profiled = profileDir && round === rounds - 1 && i === warmRuns - 1;
            const warm = profiled ? await profiledExport(page, once, `${profileDir}/${index}-${name}-${locale}.cpuprofile`) : await once();
            // The profiler slows what it watches: a profiled export is not timed.
            if (warm.top) {
              entry.top = warm.top;
            } else {
              entry.warm.push(warm.ms);
              entry.cpu.push(warm.cpu);
              entry.load.push(loadAverage());
            }
            entry.bytes = warm.bytes;
            if (keep && warm.pdf) {
              const file = `${keep}/${index}-${name}-${locale}.pdf`;
              mkdirSync(keep, { recursive: true });
              writeFileSync(file, new Uint8Array(warm.pdf));
            }
          }
          results.set(key, entry);
          await context.close();
        }
      }
    }
  }
  console.log(`${rounds} rounds, ${warmRuns} warm exports a page; times from the press to the download, and the`);
  console.log("browser's CPU time of a warm export, the machine's load average at its end; medians");
  for (const [key, { first, warm, cpu, load, bytes }] of results) {
    console.log(
      `${key.padEnd(48)} first ${median(first).toFixed(0).padStart(6)} ms  warm ${median(warm).toFixed(0).padStart(6)} ms  ` +
        `CPU ${median(cpu).toFixed(2).padStart(6)} s  ${(bytes / 1024).toFixed(0).padStart(6)} KB  load ${median(load).toFixed(1)}`,
    );
  }
  for (const [key, { top }] of results) if (top) console.log(`\nthe page's thread, one warm export of ${key}, time of its own:\n${top.join('\n')}`);
} finally {
  await browser.close();
  await Promise.all(servers.map((server) => server.close()));
}
