// The report fonts: fetched once per page life, on the first export that needs them. The report
// font comes from the page's own assets first, then from a public copy whose address is a build
// setting (VITE_QUORVEL_REPORT_FONT_URL); the fallback font, for the letters and signs the
// report font lacks, comes with the page and is fetched only for a document that prints one.
import { fontCodePoints } from './font-cmap';
import { openSubsettableFont } from './font-subset';
import { fontLoadFailedText } from './pdf-export-error';

const reportFontFileName = 'NotoSansSC-Regular.ttf';
export const reportFontFamily = 'NotoSansSC';
const fallbackFontFileName = 'DejaVuSans.ttf';
export const fallbackFontFamily = 'DejaVuSans';

const env = import.meta.env as Record<string, string | undefined>;
const publicFontCopy =
  env.VITE_QUORVEL_REPORT_FONT_URL ||
  'https://cdn.jsdelivr.net/npm/@expo-google-fonts/noto-sans-sc@0.4.3/400Regular/NotoSansSC_400Regular.ttf';

export const reportFontSources: readonly string[] = Object.freeze([`/fonts/${reportFontFileName}`, publicFontCopy]);
const fallbackFontSources: readonly string[] = Object.freeze([`/fonts/${fallbackFontFileName}`]);

/** Answers shorter than this are error pages or placeholders, not the font. */
export const minimumFontBytes = 1024;

type FontFetch = (url: string) => Promise<Response>;

/**
 * A loader that shares one load among concurrent callers and keeps a loaded result for good. A
 * failed load is not kept: the next call tries again, so a passing network fault does not
 * disable exports until the page is reloaded.
 */
function sharedLoad<T>(load: () => Promise<T>): () => Promise<T> {
  let loaded: T | undefined;
  let pending: Promise<T> | undefined;
  return () => {
    if (loaded !== undefined) return Promise.resolve(loaded);
    pending ??= load()
      .then((result) => (loaded = result))
      .finally(() => {
        pending = undefined;
      });
    return pending;
  };
}

/** The bytes of the first source that answers with a font; fails with the font failure text. */
export function createReportFontLoader(
  sources: readonly string[],
  fetchFont: FontFetch = (url) => fetch(url),
): () => Promise<Uint8Array> {
  return sharedLoad(async () => {
    let lastFailure: unknown;
    for (const url of sources) {
      try {
        const response = await fetchFont(url);
        if (!response.ok) continue;
        const bytes = new Uint8Array(await response.arrayBuffer());
        if (bytes.byteLength < minimumFontBytes) continue;
        return bytes;
      } catch (error) {
        lastFailure = error;
      }
    }
    throw new Error(fontLoadFailedText, lastFailure === undefined ? undefined : { cause: lastFailure });
  });
}

/** A loaded font: what it covers, and the cut of it that one document embeds. */
export interface ReportFontFile {
  family: string;
  fileName: string;
  codePoints: ReadonlySet<number>;
  subset(codePoints: Iterable<number>): Uint8Array;
}

function openedFont(family: string, fileName: string, load: () => Promise<Uint8Array>): () => Promise<ReportFontFile> {
  return sharedLoad(async () => {
    const bytes = await load();
    try {
      const font = await openSubsettableFont(bytes);
      return { family, fileName, codePoints: fontCodePoints(bytes), subset: (points) => font.subset(points) };
    } catch (error) {
      throw new Error(fontLoadFailedText, { cause: error });
    }
  });
}

export interface ReportFontSet {
  primary(): Promise<ReportFontFile>;
  fallback(): Promise<ReportFontFile>;
}

export const reportFonts: ReportFontSet = {
  primary: openedFont(reportFontFamily, reportFontFileName, createReportFontLoader(reportFontSources)),
  fallback: openedFont(fallbackFontFamily, fallbackFontFileName, createReportFontLoader(fallbackFontSources)),
};
