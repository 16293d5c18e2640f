// The report fonts, cut down at build time to the characters reports can print and served with
// the page: Noto Sans SC Regular at /fonts/NotoSansSC-Regular.ttf and, for the letters and signs
// it lacks, DejaVu Sans at /fonts/DejaVuSans.ttf. Each export cuts them again to its own text.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import subsetFont from 'subset-font';
import type { Plugin } from 'vite';
import { fontCodePoints } from '../../src/reports/font-cmap.ts';
import { chineseCharacters, fallbackCharacters, gb2312Characters, ownTextCharacters, symbolCharacters } from './charset.ts';

export const reportFontAssetPath = 'fonts/NotoSansSC-Regular.ttf';
export const fallbackFontAssetPath = 'fonts/DejaVuSans.ttf';

const repoRoot = fileURLToPath(new URL('../../..', import.meta.url));
const require = createRequire(import.meta.url);
const sourceFontPath = require.resolve('@expo-google-fonts/noto-sans-sc/400Regular/NotoSansSC_400Regular.ttf');
/** Debian's fonts-dejavu-core. */
export const fallbackSourcePath = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf';

function describe(chars: string[]): string {
  return chars.map((c) => `${c} U+${c.codePointAt(0)!.toString(16).toUpperCase().padStart(4, '0')}`).join(', ');
}

/** The characters of `wanted` that the font has, cut out of it. Hints are dropped: PDFs use none. */
async function subsetOf(source: Uint8Array, wanted: Iterable<string>): Promise<Uint8Array> {
  const available = fontCodePoints(source);
  const text = [...new Set(wanted)].filter((char) => available.has(char.codePointAt(0)!)).join('');
  // The PDF writer does no shaping, so glyphs reached only through layout features are dead weight.
  return new Uint8Array(await subsetFont(source, text, { targetFormat: 'truetype', noLayoutClosure: true, noHinting: true }));
}

export interface ReportFonts {
  primary: Uint8Array;
  fallback: Uint8Array;
}

/**
 * Both font files, from the texts under `root` (the folder that holds core/ and web/). Fails
 * when neither font has a character that a report can print from the application's own texts.
 */
export async function buildReportFonts(root: string = repoRoot): Promise<ReportFonts> {
  const [primary, fallback] = await Promise.all([
    subsetOf(readFileSync(sourceFontPath), [...symbolCharacters(), ...gb2312Characters(), ...chineseCharacters()]),
    subsetOf(readFileSync(fallbackSourcePath), fallbackCharacters()),
  ]);
  const kept = new Set([...fontCodePoints(primary), ...fontCodePoints(fallback)]);
  const { printed } = ownTextCharacters(root);
  const missing = [...printed].filter((char) => !kept.has(char.codePointAt(0)!));
  if (missing.length > 0) throw new Error(`report fonts lack characters of our texts: ${describe(missing)}`);
  return { primary, fallback };
}

/** Emits both fonts into the build and serves them from the dev server. */
export function reportFontPlugin(): Plugin {
  let fonts: Promise<ReportFonts> | undefined;
  const reportFonts = () => (fonts ??= buildReportFonts());
  const files = [
    [reportFontAssetPath, (built: ReportFonts) => built.primary],
    [fallbackFontAssetPath, (built: ReportFonts) => built.fallback],
  ] as const;
  return {
    name: 'quorvel-report-font',
    configureServer(server) {
      for (const [path, pick] of files) {
        server.middlewares.use(`/${path}`, (_request, response, next) => {
          reportFonts().then((built) => {
            response.setHeader('Content-Type', 'font/ttf');
            response.end(pick(built));
          }, next);
        });
      }
    },
    async generateBundle() {
      const built = await reportFonts();
      for (const [fileName, pick] of files) this.emitFile({ type: 'asset', fileName, source: pick(built) });
    },
  };
}
