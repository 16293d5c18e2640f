import { fileURLToPath } from 'node:url';
import tailwindcss from '@tailwindcss/vite';
import react from '@vitejs/plugin-react';
import { defineConfig, type IndexHtmlTransformContext, type Plugin } from 'vite';
import { reportFontPlugin } from './tools/report-font/index.ts';

const wasmDir = fileURLToPath(new URL('../build/wasm', import.meta.url));

/** The built file whose name matches `pattern`, as the page addresses it. */
function builtFile(context: IndexHtmlTransformContext, pattern: RegExp): string | undefined {
  const name = Object.keys(context.bundle ?? {}).find((file) => pattern.test(file));
  return name && `/${name}`;
}

/**
 * Starts compiling the core module from the page document, before the page's scripts are
 * parsed: the engine compiles it while they download and parse, and the loader
 * (src/core/load.ts) instantiates the result.
 */
function coreCompileScript(): Plugin {
  return {
    name: 'quorvel-core-compile-script',
    apply: 'build',
    transformIndexHtml(_html, context) {
      const wasm = builtFile(context, /(^|\/)quorvel-core-[\w-]{8}\.wasm$/);
      if (!wasm) return [];
      // Marked handled at once: a failed compile waits for the loader, which fetches again.
      const source =
        `{ const compiling = WebAssembly.compileStreaming(fetch(${JSON.stringify(wasm)}, { credentials: 'same-origin' }));` +
        ` compiling.catch(() => {}); globalThis.__QUORVEL_CORE_COMPILE__ = compiling; }`;
      return [{ tag: 'script', children: source, injectTo: 'head-prepend' }];
    },
  };
}

/**
 * Preloads the Latin file of the interface font: the first paint of the workbench waits for it,
 * and without a hint it is only asked for once the first render has been laid out.
 */
function preloadInterfaceFont(): Plugin {
  return {
    name: 'quorvel-preload-interface-font',
    apply: 'build',
    transformIndexHtml(_html, context) {
      const font = builtFile(context, /geist-latin-wght-normal-.*\.woff2$/);
      if (!font) return [];
      return [
        {
          tag: 'link',
          attrs: { rel: 'preload', href: font, as: 'font', type: 'font/woff2', crossorigin: '' },
          injectTo: 'head',
        },
      ];
    },
  };
}

/**
 * KaTeX's style sheet offers each of its fonts as woff2, woff and ttf. Every web view the page
 * runs in reads woff2, so the other two would only sit unused in the executable's asset table.
 */
function katexFontsAsWoff2Only(): Plugin {
  return {
    name: 'quorvel-katex-woff2-only',
    enforce: 'pre',
    transform(code, id) {
      if (!/[\\/]katex[\\/]dist[\\/]katex(\.min)?\.css$/.test(id)) return null;
      return code.replace(/,\s*url\([^)]*\.(?:woff|ttf)\)\s*format\("(?:woff|truetype)"\)/g, '');
    },
  };
}

export default defineConfig({
  plugins: [react(), tailwindcss(), coreCompileScript(), preloadInterfaceFont(), reportFontPlugin(), katexFontsAsWoff2Only()],
  resolve: { alias: { '@wasm': wasmDir } },
  // The core module is awaited at the top level before the store is created.
  build: {
    target: 'es2022',
    // Engines that read OKLCH and colour mixing, so the colour tokens ship as they are written.
    cssTarget: ['chrome111', 'safari16.4', 'firefox128'],
  },
  server: { fs: { allow: ['..'] } },
});
