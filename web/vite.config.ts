import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';
import { reportFontPlugin } from './tools/report-font/index.ts';

const wasmDir = fileURLToPath(new URL('../build/wasm', import.meta.url));

export default defineConfig({
  plugins: [react(), reportFontPlugin()],
  resolve: { alias: { '@wasm': wasmDir } },
  // The core module is awaited at the top level before the store is created.
  build: { target: 'es2022' },
  server: { fs: { allow: ['..'] } },
});
