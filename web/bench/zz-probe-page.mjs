import { withBuiltPage } from '/work/wt/longword/web/bench/chromium-page.mjs';
import { loadCore } from '/work/wt/longword/web/bench/harness.mjs';
import { workbenchShown } from '/work/wt/longword/web/bench/keystroke-probe.mjs';
import { seedStoredState } from '/work/wt/longword/web/bench/stored-chain.mjs';
import { writeFileSync } from 'node:fs';
const core = await loadCore();
const n = Number(process.argv[2] ?? 30000);
const field = process.argv[3] ?? 'description';
const profile = process.argv[4];
function stored(text) {
  const project = core.createUntitledProject(true, 'en-US');
  const chain = project.chains[0];
  if (field === 'notes') chain.header = { ...chain.header, notes: text };
  else chain.chainRows[0] = { ...chain.chainRows[0], [field]: text };
  return JSON.stringify({ state: { project, activeChainId: chain.id }, version: 0 });
}
await withBuiltPage(async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 760 } });
  await seedStoredState(context, stored('x'.repeat(n)));
  const page = await context.newPage();
  let cdp; if (profile) await browser.startTracing(page, { path: profile, categories: ["devtools.timeline","blink"] });
  
  await page.goto(url);
  const selector = 'tbody[data-index="0"] [aria-label="Dimension tolerance ±"]';
  await page.locator('tbody[data-row-id]').first().waitFor({ timeout: 300_000 });
  while (!(await page.evaluate(workbenchShown, selector))) await page.waitForTimeout(20);
  const shown = await page.evaluate(() => performance.now());
  console.log(n, field, 'shown', shown.toFixed(0));
  if (profile) await browser.stopTracing();
  await page.screenshot({ path: '/tmp/probe.png' });
  await context.close();
});
