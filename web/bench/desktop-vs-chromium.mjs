// The desktop window against Chromium in app mode showing the same built page: time from process
// start to the paint of the frame and to the workbench ready (results badge, chart and diagram
// drawn as they stay), and the PSS of the whole process tree 5 s after the frame (and its
// resident pages counted once, which other processes on a shared machine cannot lower), medians
// of interleaved cold starts (fresh home and profile each) and their ratios from the same pass.
// Needs `make build` and xvfb-run; run as root, which reading page frames needs.
//
//   BENCH_LOADS=10            starts of each contestant
//   BENCH_HOSTS=a=path,b=path other desktop executables to measure in the same pass (default: the
//                             built host as "desktop")
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { preview } from 'vite';

const webDir = fileURLToPath(new URL('..', import.meta.url));
const builtHost = fileURLToPath(new URL('../../build/native/host/src/quorvel', import.meta.url));
const helper = fileURLToPath(new URL('./desktop-vs-chromium.py', import.meta.url));
const loads = Number(process.env.BENCH_LOADS ?? 10);
const hosts = (process.env.BENCH_HOSTS ?? `desktop=${builtHost}`).split(',');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

/** Runs the helper under its own Xvfb; asynchronously, so that the page server keeps answering. */
function measure(url) {
  const helperRun = spawn(
    'xvfb-run',
    ['-a', '-s', '-screen 0 1024x768x24', 'python3', helper, String(loads), url, ...hosts],
    { stdio: ['ignore', 'pipe', 'inherit'] },
  );
  let output = '';
  helperRun.stdout.on('data', (chunk) => (output += chunk));
  return new Promise((resolve, reject) =>
    helperRun.on('close', (status) =>
      status === 0 ? resolve(JSON.parse(output)) : reject(new Error(`the measurement failed (status ${status})`)),
    ),
  );
}

const server = await preview({ root: webDir, logLevel: 'silent', preview: { host: '127.0.0.1', port: 0 } });
let results;
try {
  results = await measure(server.resolvedUrls.local[0]);
} finally {
  await server.close();
}

const summary = (runs) => {
  const kinds = [...new Set(runs.flatMap((run) => Object.keys(run.processes)))];
  return {
    window: median(runs.map((run) => run.window)),
    paint: median(runs.map((run) => run.workbench)),
    ready: median(runs.map((run) => run.ready)),
    pss: median(runs.map((run) => run.pss)) / 1024,
    alone: median(runs.map((run) => run.alone)) / 1024,
    kinds: kinds.map((kind) => [kind, median(runs.map((run) => run.processes[kind] ?? 0)) / 1024]),
  };
};
const line = (name, value) => console.log(`${name.padEnd(48)} ${value}`);
const chromium = summary(results.chromium);
const show = (name, figures) => {
  line(`${name}: window shown (median of ${loads})`, `${figures.window.toFixed(0)} ms`);
  line(`${name}: frame painted`, `${figures.paint.toFixed(0)} ms`);
  line(`${name}: workbench ready (results, chart, diagram)`, `${figures.ready.toFixed(0)} ms`);
  line(`${name}: PSS of the process tree, 5 s after frame`, `${figures.pss.toFixed(0)} MiB`);
  line(`${name}: its resident pages, each counted once`, `${figures.alone.toFixed(0)} MiB`);
  const parts = figures.kinds.map(([kind, mib]) => `${kind} ${mib.toFixed(0)}`).join(', ');
  line(`${name}: PSS by process (MiB)`, parts);
};
show('chromium --app', chromium);
for (const [name] of hosts.map((host) => host.split('='))) {
  const figures = summary(results[name]);
  show(name, figures);
  line(`${name}: window shown / Chromium's`, `${(figures.window / chromium.window).toFixed(2)}×`);
  line(`${name}: frame painted / Chromium's`, `${(figures.paint / chromium.paint).toFixed(2)}×`);
  line(`${name}: workbench ready / Chromium's`, `${(figures.ready / chromium.ready).toFixed(2)}×`);
  line(`${name}: PSS / Chromium's`, `${(figures.pss / chromium.pss).toFixed(2)}×`);
  line(`${name}: resident pages / Chromium's`, `${(figures.alone / chromium.alone).toFixed(2)}×`);
}
