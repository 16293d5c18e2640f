// What WebKitGTK lays out and paints for a keystroke, as its own inspector reports it: the page
// opened in MiniBrowser under Xvfb without compositing (as the desktop window runs without a
// GPU), edits typed into a field of the first row through the editing commands (the road a
// keystroke takes after its key event), and for each edit's frame the roots of its layouts and
// the rectangles it painted. WebKit without compositing paints a frame's damage as one rectangle
// spanning all of it once the damage falls into more than ten pieces, and lays out from the
// page's root when two separate parts of the page need layout; both show here. The inspector's
// times read zero in this build, so this reports places, not durations (keystroke.mjs times).
// Needs `make build`.
//
//   BENCH_ROWS=10   BENCH_FIELDS=tolerance,nominal   BENCH_EDITS=10   BENCH_DIST=dist
import { spawn, spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { preview } from 'vite';
import { loadCore } from './harness.mjs';
import { storedChain } from './stored-chain.mjs';
import { workbenchShown } from './keystroke-probe.mjs';

// Node 20 has a WebSocket only behind a flag.
if (typeof WebSocket === 'undefined') {
  const rerun = spawnSync(process.execPath, ['--experimental-websocket', '--no-warnings', fileURLToPath(import.meta.url)], { stdio: 'inherit' });
  process.exit(rerun.status ?? 1);
}

const webDir = fileURLToPath(new URL('..', import.meta.url));
const rowCount = Number(process.env.BENCH_ROWS ?? 10);
const edits = Number(process.env.BENCH_EDITS ?? 10);
const labels = { tolerance: 'Dimension tolerance ±', nominal: 'Nominal dimension' };
const fields = (process.env.BENCH_FIELDS ?? 'tolerance,nominal').split(',');
const display = `:${90 + (process.pid % 9)}`;
const inspectorPort = 9300 + (process.pid % 600);
const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const call = (fn, ...args) => `(${fn})(...${JSON.stringify(args)})`;

/** The remote inspector of the page's web process, by its WebSocket. */
async function inspect(socketPath) {
  const socket = new WebSocket(`ws://127.0.0.1:${inspectorPort}/${socketPath}`);
  await new Promise((resolve, reject) => ((socket.onopen = resolve), (socket.onerror = reject)));
  let nextId = 0;
  let target;
  const pending = new Map();
  const events = [];
  const settle = (message) => {
    const waiting = pending.get(message.id);
    if (!waiting) return false;
    pending.delete(message.id);
    if (message.error) waiting.reject(new Error(JSON.stringify(message.error)));
    else waiting.resolve(message.result);
    return true;
  };
  socket.onmessage = ({ data }) => {
    const message = JSON.parse(data);
    if (message.method === 'Target.targetCreated' && message.params.targetInfo.type === 'page') target = message.params.targetInfo.targetId;
    else if (message.method === 'Target.dispatchMessageFromTarget') {
      const inner = JSON.parse(message.params.message);
      if (!settle(inner) && inner.method) events.push(inner);
    } else settle(message);
  };
  for (let waited = 0; !target && waited < 3000; waited += 50) await delay(50);
  const send = (method, params = {}) =>
    new Promise((resolve, reject) => {
      const id = ++nextId;
      pending.set(id, { resolve, reject });
      const message = JSON.stringify({ id, method, params });
      socket.send(JSON.stringify({ id: -id, method: 'Target.sendMessageToTarget', params: { targetId: target, message } }));
    });
  const evaluate = async (expression) => {
    let answer = await send('Runtime.evaluate', { expression, returnByValue: true });
    if (answer.result.className === 'Promise')
      answer = await send('Runtime.awaitPromise', { promiseObjectId: answer.result.objectId, returnByValue: true });
    if (answer.wasThrown) throw new Error(JSON.stringify(answer.result));
    return answer.result.value;
  };
  return { send, evaluate, events, close: () => socket.close() };
}

/** The socket path of the last page the inspector lists. */
async function lastPageSocket() {
  const listing = await (await fetch(`http://127.0.0.1:${inspectorPort}/`)).text();
  return listing.match(/socket\/\d+\/\d+\/WebPage/g)?.at(-1);
}

const quad = (q) => `${Math.round(q[0])},${Math.round(q[1])} ${Math.round(q[4] - q[0])}×${Math.round(q[5] - q[1])}`;

/** The layout roots and painted rectangles of every frame in `records`. */
function frames(records) {
  const found = [];
  const walk = (record, frame) => {
    if (record.type === 'Layout') frame.layouts.push(quad(record.data.root));
    if (record.type === 'Paint') frame.paints.push(record.data.clip);
    for (const child of record.children ?? []) walk(child, frame);
  };
  for (const record of records) {
    const frame = { layouts: [], paints: [] };
    walk(record, frame);
    if (frame.layouts.length || frame.paints.length) found.push(frame);
  }
  return found;
}

/** One edit: a character typed and taken back, alternately, where the field's caret is. */
const edit = (selector, i) =>
  call(
    (selector, insert) =>
      new Promise((resolve) => {
        document.querySelector(selector).focus();
        if (insert) document.execCommand('insertText', false, '3');
        else document.execCommand('delete');
        requestAnimationFrame(() => setTimeout(resolve, 50));
      }),
    selector,
    i % 2 === 0,
  );

const core = await loadCore();
const server = await preview({ root: webDir, build: { outDir: process.env.BENCH_DIST ?? 'dist' }, logLevel: 'silent', preview: { host: '127.0.0.1', port: 0 } });
const url = server.resolvedUrls.local[0];
const xvfb = spawn('Xvfb', [display, '-screen', '0', '1400x1000x24'], { stdio: 'ignore', detached: true });
await delay(500);
const browserEnv = { ...process.env, DISPLAY: display, WEBKIT_DISABLE_COMPOSITING_MODE: '1', WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${inspectorPort}` };
let browser;
try {
  for (const field of fields) {
    const selector = `tbody[data-index="0"] [aria-label="${labels[field]}"]`;
    // A fresh browser each time; the stored chain is written on a page of the same origin first.
    browser = spawn('/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', ['-f', new URL('favicon.svg', url).href], { stdio: 'ignore', detached: true, env: browserEnv });
    await delay(2500);
    const first = await inspect(await lastPageSocket());
    await first.evaluate(call((text) => localStorage.setItem('quorvel-app', text), storedChain(core, rowCount)));
    await first.evaluate(`location.href = ${JSON.stringify(url)}`);
    first.close();
    await delay(1500);
    const page = await inspect(await lastPageSocket());
    while (!(await page.evaluate(call(workbenchShown, selector)))) await delay(100);
    const viewport = await page.evaluate('[innerWidth, innerHeight]');
    await page.evaluate(edit(selector, 0));
    await page.evaluate(edit(selector, 1));
    await page.send('Timeline.enable');
    await page.send('Timeline.start');
    const perEdit = [];
    for (let i = 0; i < edits; i += 1) {
      page.events.length = 0;
      await page.evaluate(edit(selector, i));
      // The inspector sends a frame's records once the frame is over.
      await delay(200);
      perEdit.push(frames(page.events.filter((e) => e.method === 'Timeline.eventRecorded').map((e) => e.params.record)));
    }
    await page.send('Timeline.stop');
    page.close();
    process.kill(-browser.pid);
    browser = undefined;

    console.log(`WebKitGTK without compositing, ${rowCount} rows, ${field}, viewport ${viewport.join(' × ')}:`);
    let whole = 0;
    perEdit.forEach((found, i) => {
      const paints = found.flatMap((frame) => frame.paints);
      const layouts = found.flatMap((frame) => frame.layouts);
      const area = paints.reduce((sum, q) => sum + (q[4] - q[0]) * (q[5] - q[1]), 0);
      if (paints.length === 1 && area > 100_000) whole += 1;
      console.log(
        `  edit ${String(i + 1).padStart(2)}: layout roots ${layouts.join(', ') || 'none'}; ` +
          `painted ${paints.length} rectangle${paints.length === 1 ? '' : 's'}, ${Math.round(area / 1000)}k px` +
          (paints.length <= 3 ? ` (${paints.map(quad).join(', ')})` : ''),
      );
    });
    console.log(`  ${whole} of ${edits} edits painted one rectangle of more than 100k px`);
  }
} finally {
  if (browser) process.kill(-browser.pid);
  process.kill(-xvfb.pid);
  await server.close();
}
