// The stored state the start benchmarks restore: one chain of a given length; its rows also make
// the long chains the reports benchmark prints.

/** `count` rows, every tenth a pair. */
export function benchRows(core, count) {
  return Array.from({ length: count }, (_, i) =>
    core.normalizeChainRow(
      i % 10 === 9
        ? { no: i + 1, itemType: 'shaft-hole', partCode: `H${i}`, holeNominal: 6, holeTolerance: 0.02, shaftNominal: 5.9, shaftTolerance: 0.01 }
        : { no: i + 1, partCode: `P${i}`, description: `Row ${i + 1}`, nominalDim: 2 + (i % 7), dimTolerance: 0.05, direction: i % 3 ? 1 : -1 },
    ),
  );
}

/** The web-storage envelope of a project whose one chain has `count` rows, every tenth a pair. */
export function storedChain(core, count) {
  const project = core.createUntitledProject(false, 'en-US');
  const chain = { ...project.chains[0], chainRows: benchRows(core, count) };
  return JSON.stringify({ state: { project: { ...project, chains: [chain] }, activeChainId: chain.id }, version: 0 });
}

/** Writes `text` as the stored state before the first load of each page of `context` only. */
export function seedStoredState(context, text) {
  // Only before the first load: the page's own writes stay for what follows.
  return context.addInitScript((text) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem('quorvel-app', text);
  }, text);
}
