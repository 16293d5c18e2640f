import { loadCore } from './bench/harness.mjs';
const core = await loadCore();
const n = Number(process.env.N ?? 10000);
const rows = Array.from({ length: n }, (_, i) => ({ id: `r${i}`, ...(i % 10 === 9
    ? { no: i + 1, itemType: 'shaft-hole', partCode: `H${i}`, holeNominal: 6, holeTolerance: 0.02, shaftNominal: 5.9, shaftTolerance: 0.01, cp: 1, holeCp: 1, shaftCp: 1, shaftHoleAlign: 'right', shaftHoleOrder: 'hole-first', nominalDim: 0, dimTolerance: 0, direction: 1, description: '', shaftPartCode: '', shaftDescription: '' }
    : { no: i + 1, itemType: 'linear', partCode: `P${i}`, description: `Row ${i + 1}`, nominalDim: 2 + (i % 7), dimTolerance: 0.05, direction: i % 3 ? 1 : -1, cp: 1, holeNominal: 0, holeTolerance: 0, holeCp: 1, shaftNominal: 0, shaftTolerance: 0, shaftCp: 1 }) }));
const project = core.createUntitledProject(false, 'en-US');
const text = JSON.stringify([{ ...project.chains[0], chainRows: rows }]);
const which = process.env.WHAT ?? 'normalizeChains';
for (let i = 0; i < 4; i++) {
  const parsed = JSON.parse(text);
  const s = performance.now();
  if (which === 'normalizeChains') core.normalizeChains(parsed);
  else if (which === 'encode') core.__quorvelEncode(parsed);
  else if (which === 'label') core.formatChainLabel(parsed[0], 'en-US');
  console.log(which, i, (performance.now() - s).toFixed(0));
}
