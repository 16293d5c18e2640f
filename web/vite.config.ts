import { fileURLToPath } from 'node:url';
import tailwindcss from '@tailwindcss/vite';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';

const wasmDir = fileURLToPath(new URL('../build/wasm', import.meta.url));

export default defineConfig({
  plugins: [react(), tailwindcss()],
  resolve: { alias: { '@wasm': wasmDir } },
  // The core module is awaited at the top level before the store is created.
  build: {
    target: 'es2022',
    // Engines that read OKLCH and colour mixing, so the colour tokens ship as they are written.
    cssTarget: ['chrome111', 'safari16.4', 'firefox128'],
  },
  server: { fs: { allow: ['..'] } },
});
