// Helpers for report tests: documents with the real report font, and report data of the seed
// chain as the store would hand it over.
import { readFileSync } from 'node:fs';
import type { jsPDF } from 'jspdf';
import { inject, vi } from 'vitest';
import { core, type LocaleId, type ToleranceChain } from '../core';
import { newReportDocument } from './chain-report';
import type { ChainReportData } from './report-data';
import { registerReportFont } from './report-font';

let font: string | undefined;
export function testFontBase64(): string {
  font ??= readFileSync(inject('reportFontFile')).toString('base64');
  return font;
}

/** Serves the test font wherever the page's own loader fetches it. */
export function serveTestFont(): void {
  const bytes = readFileSync(inject('reportFontFile'));
  vi.stubGlobal('fetch', async () => new Response(bytes));
}

export async function testDocument(): Promise<jsPDF> {
  const doc = newReportDocument();
  await registerReportFont(doc, async () => testFontBase64());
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
