// Start with a large stored project, in Chromium against the built page: the time from the
// navigation to the first row of the table drawn and to the whole workbench shown (results badge,
// chart and diagram drawn and painted), then keystrokes in a tolerance field of the
// first row (key event to the next painted frame), for chains of 2,000 and 10,000 rows.
// Needs `make build`. BENCH_RESTORE_ROWS="2000 10000" and BENCH_RESTORE_KEYS=20 change the sizes.
import { withBuiltPage } from './chromium-page.mjs';
import { loadCore } from './harness.mjs';
import { workbenchShown } from './keystroke-probe.mjs';
import { seedStoredState, storedChain } from './stored-chain.mjs';

const rowCounts = (process.env.BENCH_RESTORE_ROWS ?? '2000 10000').split(' ').map(Number);
const keystrokes = Number(process.env.BENCH_RESTORE_KEYS ?? 20);

/** Milliseconds from the key event of the next key typed into `selector` to the frame after it. */
async function timedKey(page, selector, key) {
  await page.evaluate((selector) => {
    const input = document.querySelector(selector);
    window.__keystroke = new Promise((resolve) => {
      input.addEventListener(
        'keydown',
        (event) =>
          requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => resolve(performance.now() - event.timeStamp);
            channel.port2.postMessage(0);
          }),
        { once: true },
      );
    });
  }, selector);
  await page.keyboard.press(key);
  return page.evaluate(() => window.__keystroke);
}

async function measure(browser, url, core, count) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 760 } });
  await seedStoredState(context, storedChain(core, count));
  const page = await context.newPage();
  await page.goto(url);
  await page.locator('tbody[data-row-id]').first().waitFor({ timeout: 300_000 });
  const drawn = await page.evaluate(() => performance.now());
  const selector = 'tbody[data-index="0"] [aria-label="Dimension tolerance ±"]';
  while (!(await page.evaluate(workbenchShown, selector))) await page.waitForTimeout(20);
  const shown = await page.evaluate(() => performance.now());
  await page.locator(selector).click();
  await page.keyboard.press('End');
  const times = [];
  for (let i = 0; i < keystrokes; i += 1) times.push(await timedKey(page, selector, i % 2 ? 'Backspace' : '3'));
  await context.close();
  times.sort((a, b) => a - b);
  return { drawn, shown, median: times[Math.floor(times.length / 2)], worst: times[times.length - 1] };
}

const core = await loadCore();
await withBuiltPage(async (browser, url) => {
  for (const count of rowCounts) {
    const { drawn, shown, median, worst } = await measure(browser, url, core, count);
    console.log(
      `${String(count).padStart(6)} rows: restored and drawn ${drawn.toFixed(0)} ms after navigation,` +
        ` workbench shown ${shown.toFixed(0)} ms;` +
        ` keystroke median ${median.toFixed(0)} ms, worst ${worst.toFixed(0)} ms (${keystrokes} keys)`,
    );
  }
});
