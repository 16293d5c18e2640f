import { withBuiltPage } from './chromium-page.mjs';
import { loadCore } from './harness.mjs';
import { seedStoredState } from './stored-chain.mjs';
const core = await loadCore();
const project = core.createUntitledProject(true, 'en-US');
const chain = project.chains[0];
await withBuiltPage(async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 760 } });
  await seedStoredState(context, JSON.stringify({ state: { project, activeChainId: chain.id }, version: 0 }));
  const page = await context.newPage();
  await page.goto(url);
  await page.locator('tbody[data-row-id]').first().waitFor();
  await page.waitForTimeout(1500);
  const out = await page.evaluate(() => {
    const input = document.querySelector('tbody[data-index="0"] input[aria-label="Description"]');
    const res = [];
    const time = (label, f) => { f(); const s = performance.now(); document.body.getBoundingClientRect(); input.getBoundingClientRect(); document.body.offsetHeight; res.push(label + ' ' + (performance.now() - s).toFixed(1)); };
    const cs = getComputedStyle(input);
    res.push(['font-family', 'font-feature-settings', 'font-variation-settings', 'text-rendering', 'letter-spacing', 'contain', 'display', 'font-size'].map(k => k + '=' + cs.getPropertyValue(k)).join('; '));
    for (const n of [1000, 10000, 30000]) {
      time('value ' + n, () => { input.value = 'x'.repeat(n); });
      time('width change ' + n, () => { document.body.style.width = (1000 + n % 7) + 'px'; });
      time('width back ' + n, () => { document.body.style.width = ''; });
    }
    const clone = document.createElement('input');
    clone.className = input.className; clone.value = 'x'.repeat(30000);
    time('clone in body 30000', () => document.body.append(clone));
    time('clone font system', () => { clone.style.fontFamily = 'sans-serif'; });
    time('orig font system', () => { input.style.fontFamily = 'sans-serif'; });
    return res;
  });
  console.log(out.join('\n'));
  await context.close();
});
