// Every character a report can print, known before it is laid out, so that the document embeds
// the glyphs of exactly those: the data's own texts, the vocabulary of its language and the
// report's fixed texts. (Numbers print in ASCII, which every document embeds.)
import { reportFooterTitle } from '../platform';
import { summaryHeadLabels } from './project-summary';
import { reportCore } from './report-core';
import type { ChainReportData, ProjectReportData } from './report-data';

/** Signs the report code writes itself. */
const fixedSigns = '±—：·~−';
/** Drawn as images, not as text. */
const imageKeys = new Set(['diagramSvg', 'distributionChartSvg']);

function collectTexts(value: unknown, into: string[]): void {
  if (typeof value === 'string') into.push(value);
  else if (Array.isArray(value)) for (const item of value) collectTexts(item, into);
  else if (value && typeof value === 'object') {
    for (const [key, item] of Object.entries(value)) if (!imageKeys.has(key)) collectTexts(item, into);
  }
}

export function reportCharacters(data: ChainReportData | ProjectReportData): string {
  const texts = [fixedSigns, reportFooterTitle, ...Object.values(reportCore.getReportStrings(data.locale)), ...summaryHeadLabels(data.locale)];
  collectTexts(data, texts);
  return [...new Set(texts.join(''))].join('');
}
