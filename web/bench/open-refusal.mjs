// How long File ▸ Open takes to refuse a file beyond the project limits, in Chromium against the
// built page: from handing the chosen file to the page to the alert that says why. Needs
// `make build`; BENCH_DIST=<dist folder> measures another build, BENCH_OPEN_RUNS=3 takes the
// median of that many runs per file.
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chooseFile, withBuiltPage } from './chromium-page.mjs';

const runs = Number(process.env.BENCH_OPEN_RUNS ?? 1);
const MiB = 2 ** 20;

// A row as a saved project file holds it, at the indentation of the writer.
function rowText(i) {
  const row = {
    id: `00000000-0000-4000-8000-${String(i).padStart(12, '0')}`,
    itemType: 'linear',
    no: i + 1,
    partCode: `P${i}`,
    description: `Row ${i + 1}`,
    shaftPartCode: '',
    shaftDescription: '',
    nominalDim: 2 + (i % 7),
    dimTolerance: 0.05,
    direction: i % 3 ? 1 : -1,
    cp: 1,
    holeNominal: null,
    holeTolerance: null,
    holeCp: 1,
    shaftNominal: null,
    shaftTolerance: null,
    shaftCp: 1,
  };
  return JSON.stringify(row, null, 2).replace(/\n/g, '\n        ');
}

function rowsFile(count) {
  const rows = Array.from({ length: count }, (_, i) => rowText(i)).join(',\n        ');
  return `{\n  "version": 6,\n  "projectName": "Rows",\n  "chains": [\n    {\n      "chainRows": [\n        ${rows}\n      ]\n    }\n  ]\n}`;
}

const files = [
  { name: 'larger than 128 MiB', text: () => `{"chains": [], "notes": "${'x'.repeat(128 * MiB)}"}` },
  { name: '200,001 rows', text: () => rowsFile(200_001) },
  { name: '8,000,001 values', text: () => `{"chains": [], "values": [${'0,'.repeat(8_000_000)}0]}` },
];

/** Milliseconds from handing `file` to the page's file chooser to the alert, and the alert. */
async function refusal(browser, url, file) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 760 } });
  const page = await context.newPage();
  await page.goto(url);
  await page.locator('tbody[data-row-id]').first().waitFor({ timeout: 60_000 });
  const alerted = new Promise((resolve) =>
    page.once('dialog', (dialog) => {
      resolve({ at: performance.now(), message: dialog.message() });
      dialog.accept().catch(() => {});
    }),
  );
  const chooser = await chooseFile(page);
  const start = performance.now();
  await chooser.setFiles(file);
  const { at, message } = await alerted;
  await context.close();
  return { ms: at - start, message };
}

const scratch = mkdtempSync(join(tmpdir(), 'quorvel-open-bench-'));
try {
  await withBuiltPage(async (browser, url) => {
    for (const { name, text } of files) {
      const path = join(scratch, 'refused.quorvel.json');
      writeFileSync(path, text());
      const size = statSync(path).size / MiB;
      const times = [];
      let message = '';
      for (let run = 0; run < runs; run += 1) {
        const result = await refusal(browser, url, path);
        times.push(result.ms);
        message = result.message;
      }
      times.sort((a, b) => a - b);
      const median = times[Math.floor(times.length / 2)];
      console.log(`${name} (${size.toFixed(1)} MiB): refused after ${median.toFixed(0)} ms: ${message}`);
      rmSync(path);
    }
  });
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
