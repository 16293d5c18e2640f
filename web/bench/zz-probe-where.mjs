import { withBuiltPage } from './chromium-page.mjs';
import { loadCore } from './harness.mjs';
import { seedStoredState } from './stored-chain.mjs';
const core = await loadCore();
const project = core.createUntitledProject(true, 'en-US');
const chain = project.chains[0];
chain.chainRows[0] = { ...chain.chainRows[0], description: 'x'.repeat(Number(process.argv[2])) };
await withBuiltPage(async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 760 } });
  await seedStoredState(context, JSON.stringify({ state: { project, activeChainId: chain.id }, version: 0 }));
  const page = await context.newPage();
  await page.goto(url);
  await page.locator('tbody[data-row-id]').first().waitFor({ timeout: 120000 });
  await page.waitForTimeout(6000);
  const out = await page.evaluate(() => {
    const res = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) if (n.data.length > 1000) { const p = n.parentElement; res.push(`text ${n.data.length} in ${p.tagName}.${p.className} ${p.closest('[data-section],[data-slot]')?.outerHTML.slice(0, 200)}`); }
    for (const el of document.querySelectorAll('input,textarea')) if (el.value.length > 1000) res.push(`field ${el.tagName} ${el.getAttribute('aria-label')} ${el.className}`);
    for (const el of document.querySelectorAll('*')) for (const a of el.attributes) if (a.value.length > 1000) res.push(`attr ${a.name} on ${el.tagName}.${el.className}`);
    const li = document.querySelector('[data-slot="chain-item"]');
    const title = li.querySelector('[data-part="title"]');
    let w = 1200;
    const relayout = (label) => { w = w === 1200 ? 1190 : 1200; const s = performance.now(); document.body.style.width = w + 'px'; document.body.offsetHeight; res.push(label + ' ' + (performance.now() - s).toFixed(1) + ' ' + title.getBoundingClientRect().width.toFixed(0) + 'x' + title.getBoundingClientRect().height.toFixed(0)); };
    relayout('as is');
    const text = title.textContent;
    for (const size of [64, 256, 1024]) {
      title.textContent = '';
      for (let i = 0; i < text.length; i += size) { const sp = document.createElement('span'); sp.textContent = text.slice(i, i + size); title.append(sp); }
      relayout('spans ' + size);
      title.textContent = '';
      for (let i = 0; i < text.length; i += size) title.append(document.createTextNode(text.slice(i, i + size)));
      relayout('text nodes ' + size);
    }
    title.textContent = text;
    relayout('back');
    const input = document.querySelector('tbody[data-index="0"] input[aria-label="Description"]');
    const s = performance.now(); input.style.width = '90%'; input.getBoundingClientRect(); res.push('relayout input ' + (performance.now() - s).toFixed(1));
    const row = input.closest('tbody'); const s2 = performance.now(); row.style.width = '99%'; document.body.offsetHeight; res.push('relayout row ' + (performance.now() - s2).toFixed(1));
    const s3 = performance.now(); document.body.style.width = '1200px'; document.body.offsetHeight; res.push('relayout body ' + (performance.now() - s3).toFixed(1));
    return res;
  });
  console.log(out.join('\n'));
  await context.close();
});
