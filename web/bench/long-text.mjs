// What one long text costs the page, in Chromium against the built page: the start with a stored
// project holding the text (navigation to the whole workbench shown) and File ▸ Open of a project
// file holding it (file handed to the page to the workbench shown with the opened project), for
// texts of 1 KB to 10 MB, unbroken or broken by spaces, in row 1's description, row 1's part code
// or the chain's notes. Needs `make build`. BENCH_LONG_SIZES="1000 100000" picks the lengths,
// BENCH_LONG_FIELDS="description notes" the fields, BENCH_LONG_KINDS="unbroken" the kinds,
// BENCH_LONG_WAYS="open" start or open alone; BENCH_LONG_TIMEOUT=60 is the seconds a case may take
// before it counts as a stall.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chooseFile, withBuiltPage } from './chromium-page.mjs';
import { loadCore } from './harness.mjs';
import { workbenchShown } from './keystroke-probe.mjs';
import { seedStoredState } from './stored-chain.mjs';

const list = (name, fallback) => (process.env[name] ?? fallback).split(' ').filter(Boolean);
const sizes = list('BENCH_LONG_SIZES', '1000 10000 100000 1000000 10000000').map(Number);
const fields = list('BENCH_LONG_FIELDS', 'description partCode notes');
const kinds = list('BENCH_LONG_KINDS', 'unbroken spaced');
const ways = list('BENCH_LONG_WAYS', 'start open');
const timeout = Number(process.env.BENCH_LONG_TIMEOUT ?? 60) * 1000;

const partCodeField = 'tbody[data-index="0"] [aria-label="Part"]';
const toleranceField = 'tbody[data-index="0"] [aria-label="Dimension tolerance ±"]';

/** `length` characters: one unbroken run, or words of nine letters and a space. */
function textOf(kind, length) {
  const unit = kind === 'unbroken' ? 'x' : 'abcdefghi ';
  return unit.repeat(Math.ceil(length / unit.length)).slice(0, length);
}

/** The seed project with the text in `field`; row 1's part code marks the project as opened. */
function projectWith(core, field, text) {
  const project = core.createUntitledProject(true, 'en-US');
  const [chain] = project.chains;
  const rows = [...chain.chainRows];
  rows[0] = { ...rows[0], partCode: 'opened' };
  if (field === 'notes') chain.header = { ...chain.header, notes: text };
  else rows[0] = { ...rows[0], [field]: text };
  return { ...project, projectName: 'Long text', chains: [{ ...chain, chainRows: rows }] };
}

/** Resolves once row 1's part code shows `expected` and the workbench is drawn and painted. */
async function shownWith(page, expected) {
  const deadline = performance.now() + timeout;
  await page.waitForFunction(
    ({ selector, length, head }) => {
      const value = document.querySelector(selector)?.value;
      return value !== undefined && value.length === length && value.startsWith(head);
    },
    { selector: partCodeField, length: expected.length, head: expected.slice(0, 16) },
    { timeout, polling: 50 },
  );
  while (!(await page.evaluate(workbenchShown, toleranceField))) {
    if (performance.now() > deadline) throw new Error('stalled');
    await page.waitForTimeout(20);
  }
}

/** Milliseconds for one case, or the reason it has none. */
async function timed(body) {
  try {
    return { ms: await body() };
  } catch (error) {
    const message = String(error?.message ?? error);
    if (/crash|closed/i.test(message)) return { failure: 'crashed' };
    if (/timeout|stalled/i.test(message)) return { failure: `stalled (> ${timeout / 1000} s)` };
    return { failure: message.split('\n')[0] };
  }
}

async function start(browser, url, project, expected) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 760 } });
  try {
    const stored = JSON.stringify({ state: { project, activeChainId: project.chains[0].id }, version: 0 });
    await seedStoredState(context, stored);
    const page = await context.newPage();
    await page.goto(url);
    const held = await page.evaluate(() => localStorage.getItem('quorvel-app')?.length ?? 0);
    if (held !== stored.length) throw new Error('beyond the browser storage quota');
    await shownWith(page, expected);
    return page.evaluate(() => performance.now());
  } finally {
    await context.close().catch(() => {});
  }
}

async function open(browser, url, path, expected) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 760 } });
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.locator(partCodeField).waitFor({ timeout });
    const chooser = await chooseFile(page);
    const began = performance.now();
    await chooser.setFiles(path);
    await shownWith(page, expected);
    return performance.now() - began;
  } finally {
    await context.close().catch(() => {});
  }
}

const core = await loadCore();
const scratch = mkdtempSync(join(tmpdir(), 'quorvel-long-text-'));
try {
  await withBuiltPage(async (browser, url) => {
    for (const field of fields) {
      for (const kind of kinds) {
        for (const size of sizes) {
          const text = textOf(kind, size);
          const project = projectWith(core, field, text);
          const expected = field === 'partCode' ? text : 'opened';
          const figures = [];
          if (ways.includes('start')) {
            const { ms, failure } = await timed(() => start(browser, url, project, expected));
            figures.push(`start ${failure ?? `${ms.toFixed(0)} ms`}`);
          }
          if (ways.includes('open')) {
            const path = join(scratch, 'long-text.quorvel.json');
            writeFileSync(path, core.serializeProject(project));
            const { ms, failure } = await timed(() => open(browser, url, path, expected));
            figures.push(`open ${failure ?? `${ms.toFixed(0)} ms`}`);
          }
          console.log(`${field.padEnd(11)} ${kind.padEnd(8)} ${String(size).padStart(8)} chars: ${figures.join(', ')}`);
        }
      }
    }
  });
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
