// The module's project-file reader and writer at the sizes of the project limits: a project of
// 100,000 rows written and read back, and small files that would expand to millions of values
// refused. `node bench/project-size.mjs` from web/; prints milliseconds per step.
import { loadCore } from './harness.mjs';

const core = await loadCore();

function timed(body) {
  const start = performance.now();
  let outcome;
  try {
    outcome = body();
  } catch (error) {
    outcome = error;
  }
  return { ms: Math.round(performance.now() - start), outcome };
}

function roundTrip(rowCount) {
  const project = core.createUntitledProject(false, 'en-US');
  const chainRows = Array.from({ length: rowCount }, (_, i) => ({
    ...core.normalizeChainRow({ no: i + 1, partCode: `P${i}`, description: `Row ${i + 1}`, nominalDim: 2 + (i % 7) }),
    id: `row-${i}`,
    dimTolerance: 0.05,
    direction: i % 3 ? 1 : -1,
  }));
  const chains = [{ ...project.chains[0], chainRows }];
  // As Save and Open call the core: the project with the texts of its number fields (none here).
  const written = timed(() => core.writeProjectFile({ project: { ...project, chains }, unreadableTexts: [] }));
  const read = timed(() => core.readProjectFile(written.outcome));
  const same = JSON.stringify(read.outcome.project.chains[0].chainRows) === JSON.stringify(chainRows);
  console.log(
    `round trip, ${rowCount} rows: ${(written.outcome.length / 2 ** 20).toFixed(1)} MiB,` +
      ` written in ${written.ms} ms, read in ${read.ms} ms, rows read back unchanged: ${same}`,
  );
}

function refusal(name, text) {
  const { ms, outcome } = timed(() => core.readProjectFile(text));
  const message = outcome instanceof Error ? outcome.message : 'read';
  console.log(`${name} (${(text.length / 1e6).toFixed(1)} MB): ${message}, after ${ms} ms`);
}

const empties = Array(1_000_000).fill('{}').join(',');
// The first large read also grows the module's memory; the cases after it show the steady cost.
refusal('1,000,000 empty rows, cold', `{"chains":[{"chainRows":[${empties}]}]}`);
refusal('1,000,000 empty rows', `{"chains":[{"chainRows":[${empties}]}]}`);
refusal('1,000,000 chains without ids', `{"chains":[${empties}]}`);
roundTrip(10_000);
roundTrip(100_000);
