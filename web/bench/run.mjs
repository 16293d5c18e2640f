// Benchmarks of the core module as the page calls it. Add a case to the list; each case's
// `setup(core)` returns the body of one call.
import { runCases } from './harness.mjs';

const keys = ['menu.file', 'chain.holeNominal', 'preview.variance', 'seed.row.3.holeDescription'];
const numbers = [0.125, 1.005, -0.00001, 12.3456789, 2, 'NA', ' 3.5 ', null];

export const cases = [
  {
    name: 'translate (plain key)',
    setup: (core) => (i) => core.translate(i % 2 ? 'zh-CN' : 'en-US', keys[i % keys.length]),
  },
  {
    name: 'translate (four placeholders)',
    setup: (core) => (i) =>
      core.translate('zh-CN', 'projectSummary.counts', { total: i, ok: 2, nok: 1, na: 0 }),
  },
  {
    name: 'translate (unknown locale and key)',
    setup: (core) => () => core.translate('fr-FR', 'no.such.key'),
  },
  {
    name: 'formatReportNumber (mixed values, 4 digits)',
    setup: (core) => (i) => core.formatReportNumber(numbers[i % numbers.length]),
  },
  {
    name: 'formatReportNumber (random doubles, 2 digits)',
    setup: (core) => {
      const values = Array.from({ length: 4096 }, (_, i) => Math.sin(i) * 10 ** ((i % 9) - 3));
      return (i) => core.formatReportNumber(values[i % values.length], 2);
    },
  },
];

const seconds = Number(process.env.BENCH_SECONDS ?? 1);
await runCases(cases, { seconds });
