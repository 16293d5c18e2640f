import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

// Real flows in Debian's Chromium against the built page in web/dist. The tests may load the core
// module themselves to compute what the page should show.
export default defineConfig({
  resolve: { alias: { '@wasm': fileURLToPath(new URL('../build/wasm', import.meta.url)) } },
  test: {
    environment: 'node',
    include: ['e2e/**/*.test.ts'],
    globalSetup: ['e2e/serve-dist.ts'],
    testTimeout: 60_000,
    hookTimeout: 60_000,
    fileParallelism: false,
  },
});
