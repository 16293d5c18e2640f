import { defineConfig } from 'vitest/config';
import viteConfig from './vite.config.ts';

// Real flows in Debian's Chromium against the built page in web/dist. Page modules that a test
// runs in Node (behind a fake host) resolve the core module as the page does.
export default defineConfig({
  resolve: viteConfig.resolve,
  test: {
    environment: 'node',
    include: ['e2e/**/*.test.ts'],
    globalSetup: ['e2e/serve-dist.ts'],
    testTimeout: 60_000,
    hookTimeout: 60_000,
    fileParallelism: false,
    // A page under a loaded machine can take seconds to answer; a poll that gives up after the
    // default second fails the flow at random.
    expect: { poll: { timeout: 15_000 } },
  },
});
