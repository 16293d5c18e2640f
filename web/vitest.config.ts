import type { UserConfig } from 'vite';
import { defineConfig, mergeConfig } from 'vitest/config';
import viteConfig from './vite.config.ts';

// The page's own Vite set-up (plugins, the core module's alias) with the unit-test settings.
export default mergeConfig(
  viteConfig as UserConfig,
  defineConfig({
    test: {
      environment: 'jsdom',
      include: ['src/**/*.test.ts', 'src/**/*.test.tsx', 'tools/**/*.test.ts', 'lint/*.test.ts'],
      setupFiles: ['src/test/load-core-binary.ts', 'src/test/leave-page.ts'],
      globalSetup: ['src/test/report-font-global.ts'],
      // Several suites loop thousands of times through the module; a busy CI machine needs headroom.
      testTimeout: 20_000,
      // Some set-ups do the work their tests then read (a 20-chain report built and read back);
      // on a loaded machine even a store reset before each test can wait seconds for the CPU.
      hookTimeout: 60_000,
    },
  }),
);
