// A keystroke in a tolerance field of the workspace, from the key event to the next painted frame
// with the store, its analysis and the diagram updated: p50 and p95 over 200 keystrokes, for a
// chain of 20 rows and one of 200, in Chromium against the built page. Needs `make build`.
// The first line is a page with one bare field measured the same way: the wait for the next
// frame alone puts its p95 near a whole frame.
import { chromium } from 'playwright-core';
import { fileURLToPath } from 'node:url';
import { preview } from 'vite';
import { loadCore } from './harness.mjs';

const webDir = fileURLToPath(new URL('..', import.meta.url));
const keystrokes = Number(process.env.BENCH_KEYSTROKES ?? 200);

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};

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

/**
 * The times of `keystrokes` keys typed into the focused field `selector`, each from its key event
 * to the frame painted after it; `check` runs in the page after each key and throws when the
 * key was not applied.
 */
async function typeTimed(page, selector, check) {
  const times = [];
  for (let i = 0; i < keystrokes; i += 1) {
    // Typing a digit and taking it back: every keystroke changes the value.
    const key = i % 2 ? 'Backspace' : String(1 + (i % 9));
    // The listener is in place before the key is pressed; the result is collected afterwards.
    await page.evaluate((selector) => {
      const input = document.querySelector(selector);
      // The drawing is patched in place: redrawn means its markup changed.
      window.__drawingBefore = document.querySelector('[data-chain-diagram] svg')?.outerHTML;
      window.__keystroke = new Promise((resolve) => {
        input.addEventListener(
          'keydown',
          (event) => {
            const start = event.timeStamp;
            // The frame after the key's handling; the message runs once it has been painted.
            requestAnimationFrame(() => {
              const channel = new MessageChannel();
              channel.port1.onmessage = () => resolve(performance.now() - start);
              channel.port2.postMessage(0);
            });
          },
          { once: true },
        );
      });
    }, selector);
    await page.keyboard.press(key);
    times.push(await page.evaluate(() => window.__keystroke));
    const failure = check && (await page.evaluate(check, selector));
    if (failure) throw new Error(`keystroke ${i} not applied: ${failure}`);
  }
  return times;
}

/** In the page: why the keystroke just typed into the tolerance field did not reach the store and the drawing. */
function keystrokeFailure(selector) {
  const input = document.querySelector(selector);
  const rowId = input.closest('tbody[data-row-id]').dataset.rowId;
  const row = JSON.parse(localStorage.getItem('quorvel-app')).state.project.chains[0].chainRows.find((r) => r.id === rowId);
  if (Number(input.value) !== row.dimTolerance) return `field ${input.value}, stored ${row.dimTolerance}`;
  if (document.querySelector('[data-chain-diagram] svg')?.outerHTML === window.__drawingBefore) return 'diagram not redrawn';
  return '';
}

async function measure(browser, url, count) {
  const envelope = storedChain(core, count);
  const rowIndex = Math.floor(count / 2);
  const context = await browser.newContext({ viewport: { width: 1280, height: 760 } });
  await context.addInitScript((text) => localStorage.setItem('quorvel-app', text), envelope);
  const page = await context.newPage();
  await page.goto(url);
  // A long chain mounts the rows near the scrolled-to part alone: scroll the row into the table.
  const selector = `tbody[data-index="${rowIndex}"] [aria-label="Dimension tolerance ±"]`;
  await page.locator('tbody[data-row-id]').first().waitFor();
  await page.evaluate((share) => {
    const viewport = document.querySelector('[data-slot="chain-table"]').closest('[data-slot="scroll-area-viewport"]');
    viewport.scrollTop = share * viewport.scrollHeight - viewport.clientHeight / 2;
  }, rowIndex / count);
  await page.locator(selector).click();
  await page.keyboard.press('End');
  const times = await typeTimed(page, selector, keystrokeFailure);
  await context.close();
  return times;
}

/** The same measurement on a page holding one bare field: what the method itself costs. */
async function measureBareField(browser) {
  const page = await browser.newPage();
  await page.setContent('<input id="field" value="0.05">');
  await page.click('#field');
  await page.keyboard.press('End');
  const times = await typeTimed(page, '#field');
  await page.close();
  return times;
}

const report = (label, times) =>
  console.log(`${label.padEnd(52)} p50 ${quantile(times, 0.5).toFixed(1)} ms, p95 ${quantile(times, 0.95).toFixed(1)} ms`);

const core = await loadCore();
const server = await preview({ root: webDir, logLevel: 'silent', preview: { host: '127.0.0.1', port: 0 } });
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
});
try {
  const url = server.resolvedUrls.local[0];
  report(`bare field, the floor (${keystrokes} keys)`, await measureBareField(browser));
  for (const count of [20, 200]) {
    const times = await measure(browser, url, count);
    report(`keystroke to painted frame, ${count} rows (${keystrokes} keys)`, times);
  }
} finally {
  await browser.close();
  await server.close();
}
