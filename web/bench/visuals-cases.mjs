// The visuals' timing cases, shared by the Node run and the Chromium run of visuals.mjs: the
// seed chain and a 200-row chain, drawn as the reports draw them, and one number text.

/** A chain of `count` rows: linear rows with mixed directions and a pair every tenth row. */
export function benchChain(core, count) {
  const chainRows = [];
  for (let i = 0; i < count; i += 1) {
    const pair = i % 10 === 5;
    chainRows.push(
      core.normalizeChainRow({
        no: i + 1,
        itemType: pair ? 'shaft-hole' : 'linear',
        partCode: `P-${i + 1}`,
        description: 'bench row',
        nominalDim: pair ? null : 1.25 + (i % 7) * 0.1,
        dimTolerance: 0.05,
        direction: i % 3 === 0 ? -1 : 1,
        ...(pair ? { holeNominal: 10, holeTolerance: 0.02, shaftNominal: 9.8, shaftTolerance: 0.02, shaftHoleAlign: 'left', shaftHoleOrder: 'hole-first' } : {}),
      }),
    );
  }
  return chainRows;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Median time of one call in microseconds, over rounds of `calls` calls after a warm-up.
function timeOf(now, body, calls) {
  for (let i = 0; i < calls; i += 1) body(i);
  const rounds = [];
  for (let round = 0; round < 9; round += 1) {
    const start = now();
    for (let i = 0; i < calls; i += 1) body(i);
    rounds.push(((now() - start) * 1000) / calls);
  }
  return median(rounds);
}

/**
 * Runs every case and returns {name: median µs per call}. `now` gives milliseconds; the number
 * text is timed through the test module, `testingCore`.
 */
export function runVisualsCases(core, testingCore, now) {
  const results = {};
  const specification = core.createChain('1', false, 'en-US').specification;
  const chains = { seed: core.seedChainRows('en-US'), '200 rows': benchChain(core, 200) };
  for (const [name, chainRows] of Object.entries(chains)) {
    const analysis = core.analyzeChain({ header: core.defaultChainHeader(), specification, chainRows });
    const calls = chainRows.length > 10 ? 20 : 400;
    results[`renderChainDiagramMarkup, ${name}`] = timeOf(now, () => core.renderChainDiagramMarkup(chainRows, specification, analysis, 'en-US'), calls);
    results[`renderDistributionChartSvg, ${name}`] = timeOf(now, () => core.renderDistributionChartSvg(analysis, specification.lowerLimit, specification.upperLimit, 'en-US'), 400);
  }
  const values = Array.from({ length: 1024 }, (_, i) => 116.00000000000004 + i * 0.0137);
  results['jsNumberText, one call'] = timeOf(now, (i) => testingCore.jsNumberText(values[i % values.length]), 20000);
  return results;
}
