// The visuals through the core module, from Node and in Chromium: median time of one diagram,
// one chart and one number text. Chromium loads the module from a page whose files this script
// serves itself through request interception; nothing leaves the machine.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { loadCore } from './harness.mjs';
import { runVisualsCases } from './visuals-cases.mjs';

const wasmDir = fileURLToPath(new URL('../../build/wasm/', import.meta.url));
const origin = 'http://visuals-bench.invalid';

function print(where, results) {
  for (const [name, micros] of Object.entries(results)) {
    console.log(`${where.padEnd(9)} ${name.padEnd(40)} ${micros.toFixed(micros < 10 ? 2 : 0).padStart(8)} µs`);
  }
}

print('Node', runVisualsCases(await loadCore(), await loadCore('quorvel-core-testing'), () => performance.now()));

const files = {
  '/quorvel-core.mjs': ['text/javascript', readFileSync(`${wasmDir}quorvel-core.mjs`)],
  '/quorvel-core.wasm': ['application/wasm', readFileSync(`${wasmDir}quorvel-core.wasm`)],
  '/quorvel-core-testing.mjs': ['text/javascript', readFileSync(`${wasmDir}quorvel-core-testing.mjs`)],
  '/quorvel-core-testing.wasm': ['application/wasm', readFileSync(`${wasmDir}quorvel-core-testing.wasm`)],
  '/visuals-cases.mjs': ['text/javascript', readFileSync(new URL('./visuals-cases.mjs', import.meta.url))],
  '/index.html': ['text/html', '<!doctype html><title>visuals bench</title>'],
};
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
  const page = await browser.newPage();
  await page.route(`${origin}/**`, (route) => {
    const [contentType, body] = files[new URL(route.request().url()).pathname] ?? [];
    return body ? route.fulfill({ contentType, body }) : route.fulfill({ status: 404 });
  });
  await page.goto(`${origin}/index.html`);
  const results = await page.evaluate(async () => {
    const { default: createQuorvelCore } = await import('/quorvel-core.mjs');
    const { default: createQuorvelCoreTesting } = await import('/quorvel-core-testing.mjs');
    const { runVisualsCases } = await import('/visuals-cases.mjs');
    const locateFile = (path) => `/${path}`;
    const core = await createQuorvelCore({ locateFile });
    const testingCore = await createQuorvelCoreTesting({ locateFile });
    return runVisualsCases(core, testingCore, () => performance.now());
  });
  print('Chromium', results);
} finally {
  await browser.close();
}
