// Writes core/visuals/text_metrics_table.hpp from the fonts: `node web/tools/text-metrics/write.mjs`.
// Vite loads the TypeScript generator with the page's own configuration.
import { writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { createServer } from 'vite';

const webDir = fileURLToPath(new URL('../..', import.meta.url));
const server = await createServer({
  root: webDir,
  configFile: `${webDir}vite.config.ts`,
  logLevel: 'error',
  appType: 'custom',
  server: { middlewareMode: true, hmr: false, ws: false },
});
try {
  const { loadStacks, tableText, tablePath } = await server.ssrLoadModule('/tools/text-metrics/index.ts');
  writeFileSync(tablePath, tableText(await loadStacks()));
  console.log(`wrote ${tablePath}`);
} finally {
  await server.close();
}
