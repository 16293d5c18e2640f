// The report font: Noto Sans SC Regular cut down at build time to the characters reports can
// print, and served with the page at /fonts/NotoSansSC-Regular.ttf.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import subsetFont from 'subset-font';
import type { Plugin } from 'vite';
import { gb2312Characters, ownTextCharacters, symbolCharacters } from './charset.ts';
import { fontCodePoints } from './cmap.ts';

export const reportFontAssetPath = 'fonts/NotoSansSC-Regular.ttf';

const repoRoot = fileURLToPath(new URL('../../..', import.meta.url));
const require = createRequire(import.meta.url);
const sourceFontPath = require.resolve('@expo-google-fonts/noto-sans-sc/400Regular/NotoSansSC_400Regular.ttf');

function describe(chars: string[]): string {
  return chars.map((c) => `${c} U+${c.codePointAt(0)!.toString(16).toUpperCase().padStart(4, '0')}`).join(', ');
}

/**
 * The subset font file, from the texts under `root` (the folder that holds core/ and web/).
 * Fails when the source font lacks a character that a report can print
 * from the application's own texts, or when the subset lost one.
 */
export async function buildReportFont(root: string = repoRoot): Promise<Uint8Array> {
  const source = readFileSync(sourceFontPath);
  const available = fontCodePoints(source);
  const has = (char: string) => available.has(char.codePointAt(0)!);
  const { printed, help } = ownTextCharacters(root);
  const missing = [...printed].filter((char) => !has(char));
  if (missing.length > 0) throw new Error(`report font lacks characters of our texts: ${describe(missing)}`);

  const wanted = new Set([...symbolCharacters(), ...gb2312Characters(), ...printed, ...help]);
  const text = [...wanted].filter(has).join('');
  // The PDF writer does no shaping, so glyphs reached only through layout features are dead weight.
  const subset = new Uint8Array(await subsetFont(source, text, { targetFormat: 'truetype', noLayoutClosure: true }));

  const kept = fontCodePoints(subset);
  const lost = [...printed].filter((char) => !kept.has(char.codePointAt(0)!));
  if (lost.length > 0) throw new Error(`report font subset lost characters: ${describe(lost)}`);
  return subset;
}

/** Emits the font into the build and serves it from the dev server. */
export function reportFontPlugin(): Plugin {
  let font: Promise<Uint8Array> | undefined;
  const reportFont = () => (font ??= buildReportFont());
  return {
    name: 'quorvel-report-font',
    configureServer(server) {
      server.middlewares.use(`/${reportFontAssetPath}`, (_request, response, next) => {
        reportFont().then((bytes) => {
          response.setHeader('Content-Type', 'font/ttf');
          response.end(bytes);
        }, next);
      });
    },
    async generateBundle() {
      this.emitFile({ type: 'asset', fileName: reportFontAssetPath, source: await reportFont() });
    },
  };
}
