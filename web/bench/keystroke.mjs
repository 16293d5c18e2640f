// A keystroke in a field of the first row, from the key event to the painted frame in which the
// results panel, the chart and the diagram show the new value, typed once the workbench is shown:
// p50 and p95 over the keys of every round, for chains of 10, 200 and 1,000 rows at 1400 × 900,
// in the row's Tolerance (which redraws the diagram's caption) and its Nominal (which moves the
// diagram's blocks), in headless Chromium and in WebKitGTK (MiniBrowser driven by WebKitWebDriver
// under Xvfb, compositing off as on the desktop without a GPU). A key whose frame leaves a view
// stale fails the run, and so does a stored copy that does not catch up with the field once
// typing stops. Needs `make build`.
//
//   BENCH_KEYSTROKES=100   keys a round (digits and Backspace in turn)
//   BENCH_ROUNDS=3         rounds per chain and field, each on a freshly loaded page (in
//                          WebKitGTK a fresh browser)
//   BENCH_ENGINES=chromium,webkitgtk
//   BENCH_ROWS=10,200,1000
//   BENCH_FIELDS=tolerance,nominal
//   BENCH_DIST=dist        the built pages to serve, comma-separated, each as name=folder or a
//                          folder: with several (an old build and a new), each round types in
//                          every one in turn, so that the machine's load falls alike on all
//
// Every round first types the same keys into the floor's page: a bare page holding only the
// field, whose input handler copies the value into a text node. The frame after a key waits for
// the display's next refresh, so even that page's p95 is most of a 16.7 ms frame; the
// application's figures read best against it. Each line ends with the load average over the
// last minute at its start and end: the machine is shared, so compare figures of one run only.
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import { loadavg } from 'node:os';
import { fileURLToPath } from 'node:url';
import { preview } from 'vite';
import { loadCore } from './harness.mjs';
import { armKeystroke, fieldAndStored, keystrokeOutcome, workbenchShown } from './keystroke-probe.mjs';
import { WebDriverSession } from './webdriver-client.mjs';

const webDir = fileURLToPath(new URL('..', import.meta.url));
const keystrokes = Number(process.env.BENCH_KEYSTROKES ?? 100);
const rounds = Number(process.env.BENCH_ROUNDS ?? 3);
const engines = (process.env.BENCH_ENGINES ?? 'chromium,webkitgtk').split(',');
const rowCounts = (process.env.BENCH_ROWS ?? '10,200,1000').split(',').map(Number);
const viewport = { width: 1400, height: 900 };
// The fields typed in, by their labels, and the stored value each writes.
const allFields = {
  tolerance: { label: 'Dimension tolerance ±', stored: 'dimTolerance', value: '0.05' },
  nominal: { label: 'Nominal dimension', stored: 'nominalDim', value: '2' },
};
const fields = (process.env.BENCH_FIELDS ?? 'tolerance,nominal').split(',').map((name) => {
  if (!allFields[name]) throw new Error(`no field ${name}: ${Object.keys(allFields).join(', ')}`);
  return { name, ...allFields[name] };
});
const dists = (process.env.BENCH_DIST ?? 'dist').split(',').map((entry) => {
  const [name, folder] = entry.includes('=') ? entry.split('=') : [entry, entry];
  return { name, folder };
});
const selectorOf = (field) => `tbody[data-index="0"] [aria-label="${field.label}"]`;

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** The web-storage envelope of a project whose one chain has `count` rows, every tenth a pair. */
function storedChain(core, count) {
  const project = core.createUntitledProject(false, 'en-US');
  const rows = Array.from({ length: count }, (_, i) =>
    core.normalizeChainRow(
      i % 10 === 9
        ? { no: i + 1, itemType: 'shaft-hole', partCode: `H${i}`, holeNominal: 6, holeTolerance: 0.02, shaftNominal: 5.9, shaftTolerance: 0.01, shaftHoleAlign: 'center' }
        : { no: i + 1, partCode: `P${i}`, description: `Row ${i + 1}`, nominalDim: 2 + (i % 7), dimTolerance: 0.05, direction: i % 3 ? 1 : -1 },
    ),
  );
  const chain = { ...project.chains[0], chainRows: rows };
  const state = { project: { ...project, chains: [chain] }, activeChainId: chain.id };
  return JSON.stringify({ state, version: 0 });
}

// The floor's page: the field alone, in the place the probe looks for it, and a text that
// follows it.
const bareField = (field) =>
  '<table><tbody data-index="0" data-row-id="bare"><tr><td>' +
  `<input aria-label="${field.label}" value="${field.value}"` +
  ' oninput="this.parentNode.nextSibling.firstChild.data = this.value">' +
  `</td><td>${field.value}</td></tr></tbody></table>`;

/** What a round needs of a browser: evaluate a page function, click, press one key. */
const call = (fn, args) => `(${fn})(...${JSON.stringify(args)})`;

function chromiumEngine(browser) {
  return {
    name: 'Chromium',
    keys: { backspace: 'Backspace', end: 'End' },
    async open(url, envelope, field) {
      const context = await browser.newContext({ viewport });
      const page = await context.newPage();
      if (envelope === undefined) await page.setContent(bareField(field));
      else {
        await context.addInitScript((text) => localStorage.setItem('quorvel-app', text), envelope);
        await page.goto(url);
      }
      return {
        evaluate: (fn, ...args) => page.evaluate(call(fn, args)),
        click: (target) => page.locator(target).click(),
        press: (key) => page.keyboard.press(key),
        close: () => context.close(),
      };
    },
  };
}

// Every round in a browser of its own: a page loaded after another in the same web process
// paints its first keystroke's frame up to ~0.8 s late, which the desktop window (one page for
// the life of its process) never does.
function webkitEngine(openSession) {
  return {
    name: 'WebKitGTK',
    keys: { backspace: '\uE003', end: '\uE010' },
    async open(url, envelope, field) {
      const session = await openSession();
      try {
        if (envelope === undefined) {
          await session.goto('about:blank');
          await session.evaluate((html) => (document.body.innerHTML = html), bareField(field));
        } else {
          // Stored on a page of the same origin that runs no script, then the page itself.
          await session.goto(new URL('favicon.svg', url).href);
          await session.evaluate((text) => localStorage.setItem('quorvel-app', text), envelope);
          await session.goto(url);
        }
      } catch (error) {
        await session.close().catch(() => {});
        throw error;
      }
      return {
        evaluate: (fn, ...args) => session.evaluate(fn, ...args),
        click: (target) => session.click(target),
        press: (key) => session.press(key),
        close: () => session.close().catch(() => {}),
      };
    },
  };
}

/** One round on a freshly loaded page (the floor's without `envelope`): the key times. */
async function round(engine, url, envelope, field) {
  const page = await engine.open(url, envelope, field);
  const selector = selectorOf(field);
  try {
    // Typed once the workbench is shown, as a user would: results, chart and diagram drawn.
    const shown = envelope === undefined ? (field) => document.querySelector(field) !== null : workbenchShown;
    while (!(await page.evaluate(shown, selector))) await delay(50);
    await page.click(selector);
    await page.press(engine.keys.end);
    const times = [];
    for (let i = 0; i < keystrokes; i += 1) {
      // Typing a digit and taking it back: every keystroke changes the value.
      const key = i % 2 ? engine.keys.backspace : String(1 + (i % 9));
      await page.evaluate(armKeystroke, selector);
      await page.press(key);
      const { time, stale } = await page.evaluate(keystrokeOutcome);
      if (envelope !== undefined && stale.length > 0) throw new Error(`keystroke ${i}: ${stale.join(', ')} not updated in its frame`);
      times.push(time);
    }
    if (envelope === undefined) return times;
    // The stored copy catches up once typing stops.
    let state = await page.evaluate(fieldAndStored, selector, field.stored);
    for (let waited = 0; Number(state.field) !== state.stored && waited < 3000; waited += 100) {
      await delay(100);
      state = await page.evaluate(fieldAndStored, selector, field.stored);
    }
    if (Number(state.field) !== state.stored) throw new Error(`field ${state.field}, stored ${state.stored}`);
    return times;
  } finally {
    await page.close();
  }
}

const load = () => loadavg()[0].toFixed(1);

/** Each chain and field, rounds of the floor and then every build in turn. */
async function runEngine(engine, urls, core) {
  for (const count of rowCounts) {
    const envelope = storedChain(core, count);
    for (const field of fields) {
      const pages = [{ name: 'floor', url: undefined }, ...urls];
      const times = new Map(pages.map((p) => [p.name, []]));
      const startLoad = load();
      for (let r = 0; r < rounds; r += 1) {
        for (const { name, url } of pages) times.get(name).push(...(await round(engine, url, url && envelope, field)));
      }
      for (const { name } of pages) {
        const all = times.get(name);
        const what = `${engine.name}, ${count} rows, ${field.name}, ${name}`;
        console.log(
          `${what.padEnd(44)} p50 ${quantile(all, 0.5).toFixed(1).padStart(6)} ms, p95 ${quantile(all, 0.95).toFixed(1).padStart(6)} ms` +
            ` (${rounds} × ${keystrokes} keys; load ${startLoad} → ${load()})`,
        );
      }
    }
  }
}

/** WebKitWebDriver under its own Xvfb, answering on `port` once it is up. */
async function startWebKitDriver(port) {
  const driver = spawn('xvfb-run', ['-a', '-s', '-screen 0 1600x1200x24', 'WebKitWebDriver', `--port=${port}`], {
    stdio: 'ignore',
    detached: true,
    // Painting straight into the window, as the desktop host does without a GPU.
    env: { ...process.env, WEBKIT_DISABLE_COMPOSITING_MODE: '1' },
  });
  const base = `http://127.0.0.1:${port}`;
  for (let tries = 0; tries < 100; tries += 1) {
    try {
      if ((await fetch(`${base}/status`)).ok) return { base, stop: () => process.kill(-driver.pid) };
    } catch {
      await delay(100);
    }
  }
  process.kill(-driver.pid);
  throw new Error('WebKitWebDriver did not start');
}

async function withWebKit(run) {
  const driver = await startWebKitDriver(4400 + (process.pid % 1000));
  const openSession = async () => {
    const session = await WebDriverSession.open(driver.base, {
      'webkitgtk:browserOptions': {
        binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
        args: ['--automation'],
      },
    });
    // The outer size that leaves the page a 1400 × 900 viewport below MiniBrowser's toolbar.
    await session.send('/window/rect', 'POST', viewport);
    const inner = await session.evaluate(() => [window.innerWidth, window.innerHeight]);
    await session.send('/window/rect', 'POST', {
      width: 2 * viewport.width - inner[0],
      height: 2 * viewport.height - inner[1],
    });
    const [width, height] = await session.evaluate(() => [window.innerWidth, window.innerHeight]);
    if (width !== viewport.width || height !== viewport.height) console.log(`WebKitGTK viewport ${width} × ${height}`);
    return session;
  };
  try {
    await run(webkitEngine(openSession));
  } finally {
    driver.stop();
  }
}

const core = await loadCore();
const servers = [];
try {
  for (const dist of dists) {
    const server = await preview({
      root: webDir,
      build: { outDir: dist.folder },
      logLevel: 'silent',
      preview: { host: '127.0.0.1', port: 0 },
    });
    servers.push(server);
  }
  const urls = dists.map((dist, i) => ({ name: dist.name, url: servers[i].resolvedUrls.local[0] }));
  if (engines.includes('chromium')) {
    const browser = await chromium.launch({
      executablePath: '/usr/bin/chromium',
      args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
    });
    try {
      await runEngine(chromiumEngine(browser), urls, core);
    } finally {
      await browser.close();
    }
  }
  if (engines.includes('webkitgtk')) await withWebKit((engine) => runEngine(engine, urls, core));
} finally {
  for (const server of servers) await server.close();
}
