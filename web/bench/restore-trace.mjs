// One start with a large stored project in Chromium, traced: main-thread time of the page from
// the navigation to the first row of the table drawn (and half a second on), ranked by trace
// event (self time), with the style and layout work that script forced, by the script's frames.
// Needs `make build`. BENCH_RESTORE_ROWS=10000 sets the length, BENCH_DIST another build (an
// unminified one, `npx vite build --minify false --outDir …`, names the frames), and
// BENCH_TRACE=file keeps the trace for Chromium's performance panel.
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { withBuiltPage } from './chromium-page.mjs';
import { loadCore } from './harness.mjs';
import { seedStoredState, storedChain } from './stored-chain.mjs';

const rows = Number(process.env.BENCH_RESTORE_ROWS ?? 10000);
const traceFile = process.env.BENCH_TRACE ?? join(mkdtempSync(join(tmpdir(), 'restore-trace-')), 'trace.json');
const categories = ['devtools.timeline', 'v8.execute', 'disabled-by-default-devtools.timeline', 'disabled-by-default-devtools.timeline.stack'];
const forcedInside = new Set(['FunctionCall', 'EvaluateScript', 'RunMicrotasks', 'FireAnimationFrame', 'TimerFire']);

/** The complete events of the renderer's main thread that has the most, sorted by start. */
function mainThreadEvents(events) {
  const mains = events.filter((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain');
  const own = (main) => events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === 'X');
  return mains.map(own).sort((a, b) => b.length - a.length)[0].sort((a, b) => a.ts - b.ts || b.dur - a.dur);
}

function frames(event) {
  const stack = event.args?.beginData?.stackTrace ?? [];
  return stack.slice(0, 3).map((f) => `${f.functionName || '(anonymous)'}@${f.url.split('/').pop()}:${f.lineNumber}`).join(' < ');
}

/** Self time per event name, and forced style/layout per calling frames, in milliseconds. */
function rank(events) {
  const self = new Map();
  const forced = new Map();
  const open = [];
  const add = (map, key, us) => map.set(key, (map.get(key) ?? 0) + us / 1000);
  for (const event of events) {
    while (open.length && open.at(-1).ts + open.at(-1).dur <= event.ts) open.pop();
    if (open.length) open.at(-1).children = (open.at(-1).children ?? 0) + event.dur;
    if ((event.name === 'UpdateLayoutTree' || event.name === 'Layout') && open.some((e) => forcedInside.has(e.name)))
      add(forced, `${event.name} <- ${frames(event)}`, event.dur);
    open.push(event);
  }
  for (const event of events) add(self, event.name, event.dur - (event.children ?? 0));
  return { self, forced };
}

const print = (title, map, count) => {
  console.log(title);
  for (const [key, ms] of [...map].sort((a, b) => b[1] - a[1]).slice(0, count))
    console.log(`${ms.toFixed(0).padStart(8)} ms  ${key}`);
};

const core = await loadCore();
await withBuiltPage(async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 760 } });
  await seedStoredState(context, storedChain(core, rows));
  const page = await context.newPage();
  await browser.startTracing(page, { path: traceFile, categories });
  await page.goto(url);
  await page.locator('tbody[data-row-id]').first().waitFor({ timeout: 300_000 });
  const drawn = await page.evaluate(() => performance.now());
  await page.waitForTimeout(500);
  await browser.stopTracing();
  await context.close();
  const { self, forced } = rank(mainThreadEvents(JSON.parse(readFileSync(traceFile, 'utf8')).traceEvents));
  console.log(`${rows} rows: restored and drawn ${drawn.toFixed(0)} ms after navigation (traced); trace in ${traceFile}`);
  print('Main thread, self time by event:', self, 15);
  print('Style and layout forced by script, by its frames:', forced, 8);
});
