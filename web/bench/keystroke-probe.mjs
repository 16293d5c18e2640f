// The in-page half of the keystroke benchmark, the same in every engine. The functions run in the
// page (their source is sent there), so they use nothing from this module's scope.

/**
 * Arms the next keystroke on the field `selector`: from its key event to the frame painted after
 * it, noting which views changed before that frame was painted.
 */
export function armKeystroke(selector) {
  const views = {
    results: document.querySelector('[data-section="summary"]'),
    chart: document.querySelector('[data-section="chart"]'),
    diagram: document.querySelector('[data-chain-diagram]'),
  };
  const changed = new Set();
  const observer = new MutationObserver((records) => {
    for (const record of records)
      for (const [name, view] of Object.entries(views)) if (view?.contains(record.target)) changed.add(name);
  });
  for (const view of Object.values(views))
    if (view) observer.observe(view, { subtree: true, childList: true, characterData: true, attributes: true });
  const input = document.querySelector(selector);
  window.__keystroke = new Promise((resolve) => {
    input.addEventListener(
      'keydown',
      (event) => {
        const start = event.timeStamp;
        // Before the frame after the key's handling is painted: what it will show.
        requestAnimationFrame(() => {
          observer.takeRecords().forEach(() => {});
          observer.disconnect();
          const stale = Object.keys(views).filter((name) => !changed.has(name));
          // The message runs once that frame has been painted.
          const channel = new MessageChannel();
          channel.port1.onmessage = () => resolve({ time: performance.now() - start, stale });
          channel.port2.postMessage(0);
        });
      },
      { once: true },
    );
  });
}

/** The armed keystroke's time and the views it left stale, once its frame is painted. */
export function keystrokeOutcome() {
  return window.__keystroke;
}

/** The field's value and, when the stored copy holds the field's row, its stored value of `key`. */
export function fieldAndStored(selector, key) {
  const input = document.querySelector(selector);
  const rowId = input.closest('tbody[data-row-id]').dataset.rowId;
  const stored = JSON.parse(localStorage.getItem('quorvel-app') ?? 'null');
  const row = stored?.state.project.chains[0].chainRows.find((r) => r.id === rowId);
  return { field: input.value, stored: row?.[key] ?? null };
}

/** Whether the field, the results badge, the chart and the diagram are there and painted. */
export function workbenchShown(field) {
  const drawn = [field, '[data-slot="outcome-badge"]', '[data-section="chart"] svg', '[data-chain-diagram] svg'];
  if (!drawn.every((selector) => document.querySelector(selector))) return false;
  // Two frames later the drawing has been painted.
  return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(true))));
}
