// Helpers for report tests: documents with the real report fonts, and report data of the seed
// chain as the store would hand it over.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import type { jsPDF } from 'jspdf';
import { inject, vi } from 'vitest';
import { core, type LocaleId, type ToleranceChain } from '../core';
import { newReportDocument } from './chain-report';
import { reportCharacters } from './report-characters';
import type { ChainReportData } from './report-data';
import { registerReportFonts } from './report-typeface';

const subsetterFile = createRequire(import.meta.url).resolve('harfbuzzjs/dist/harfbuzz-subset.wasm');

/** Answers the page's fetches of the report fonts and of the font subsetter with the test build's files. */
export function serveTestFont(): void {
  const files: Array<[RegExp, string]> = [
    [/NotoSansSC-Regular\.ttf$/, inject('reportFontFile')],
    [/DejaVuSans\.ttf$/, inject('fallbackFontFile')],
    [/harfbuzz-subset\.wasm$/, subsetterFile],
  ];
  vi.stubGlobal('fetch', async (url: string) => {
    const file = files.find(([pattern]) => pattern.test(String(url)));
    return file ? new Response(readFileSync(file[1])) : new Response('', { status: 404 });
  });
}

/** Both languages' vocabulary: what the tests draw besides their own texts. */
const vocabulary = () => reportCharacters(chainReportData(seedChain('zh-CN'), 'zh-CN')) + reportCharacters(chainReportData(seedChain()));

/** A document with the report fonts cut to the vocabulary and `text`. */
export async function testDocument(text = ''): Promise<jsPDF> {
  serveTestFont();
  const doc = newReportDocument();
  await registerReportFonts(doc, vocabulary() + text);
  return doc;
}

export const testExportTime = '12/14/2026, 1:21:19 PM';

export function chainReportData(chain: ToleranceChain, locale: LocaleId = 'en-US', projectName = 'Demo'): ChainReportData {
  const copy = core.chainWorkingCopy(chain);
  return {
    projectName,
    chainLabel: core.formatChainLabel(chain, locale),
    ...copy,
    analysis: core.analyzeChain(copy),
    exportedAt: testExportTime,
    locale,
  };
}

export function seedChain(locale: LocaleId = 'en-US'): ToleranceChain {
  return core.createProject('Demo', true, locale).chains[0]!;
}

export interface DrawnText {
  text: string;
  x: number;
  y: number;
  page: number;
  /** As the writer holds it: "0 g" for black. */
  color: string;
}

/** Every text drawn on the document, with its page, position and colour. */
export function recordTexts(doc: jsPDF): DrawnText[] {
  const drawn: DrawnText[] = [];
  const original = doc.text.bind(doc);
  doc.text = ((text: string | string[], x: number, y: number, options?: unknown) => {
    for (const line of Array.isArray(text) ? text : [text]) {
      drawn.push({ text: line, x, y, page: doc.getCurrentPageInfo().pageNumber, color: doc.getTextColor() });
    }
    return original(text, x, y, options as never);
  }) as jsPDF['text'];
  return drawn;
}
