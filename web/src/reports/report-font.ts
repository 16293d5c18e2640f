// The report font: fetched once per page life, from the page's own assets first, then from a
// public copy whose address is a build setting (VITE_QUORVEL_REPORT_FONT_URL).
import type { jsPDF } from 'jspdf';
import { bytesToBase64 } from '../platform/host/fs';
import { fontLoadFailedText } from './pdf-export-error';

export const reportFontFileName = 'NotoSansSC-Regular.ttf';
export const reportFontFamily = 'NotoSansSC';

const env = import.meta.env as Record<string, string | undefined>;
const publicFontCopy =
  env.VITE_QUORVEL_REPORT_FONT_URL ||
  'https://cdn.jsdelivr.net/npm/@expo-google-fonts/noto-sans-sc@0.4.3/400Regular/NotoSansSC_400Regular.ttf';

export const reportFontSources: readonly string[] = Object.freeze([`/fonts/${reportFontFileName}`, publicFontCopy]);

/** Answers shorter than this are error pages or placeholders, not the font. */
export const minimumFontBytes = 1024;

export type FontFetch = (url: string) => Promise<Response>;

/**
 * A loader that shares one load among concurrent callers and keeps a loaded font for good. A
 * failed load is not kept: the next call tries the sources again, so a passing network fault
 * does not disable exports until the page is reloaded.
 */
export function createReportFontLoader(
  sources: readonly string[],
  fetchFont: FontFetch = (url) => fetch(url),
): () => Promise<string> {
  let loaded: string | undefined;
  let pending: Promise<string> | undefined;

  async function fetchFirstUsable(): Promise<string> {
    let lastFailure: unknown;
    for (const url of sources) {
      try {
        const response = await fetchFont(url);
        if (!response.ok) continue;
        const bytes = new Uint8Array(await response.arrayBuffer());
        if (bytes.byteLength < minimumFontBytes) continue;
        return bytesToBase64(bytes);
      } catch (error) {
        lastFailure = error;
      }
    }
    throw new Error(fontLoadFailedText, lastFailure === undefined ? undefined : { cause: lastFailure });
  }

  return () => {
    if (loaded !== undefined) return Promise.resolve(loaded);
    pending ??= fetchFirstUsable()
      .then((font) => (loaded = font))
      .finally(() => {
        pending = undefined;
      });
    return pending;
  };
}

export const loadReportFont = createReportFontLoader(reportFontSources);

/** Adds the font to the document as both the normal and the bold style, and selects it. */
export async function registerReportFont(doc: jsPDF, load: () => Promise<string> = loadReportFont): Promise<void> {
  const font = await load();
  doc.addFileToVFS(reportFontFileName, font);
  doc.addFont(reportFontFileName, reportFontFamily, 'normal');
  doc.addFont(reportFontFileName, reportFontFamily, 'bold');
  doc.setFont(reportFontFamily, 'normal');
}
