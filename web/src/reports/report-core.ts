// The core functions the reports build on, in one place.
import { core, type QuorvelCore, type ReportStrings } from '../core';

export type { ImageBox, PixelSize, SummaryRow } from '../core';

const vocabularies = new Map<string, ReportStrings>();

/**
 * The core, its report vocabulary read once a language: layout asks for it at nearly every
 * block, and each answer from the core is a new record of some hundred texts.
 */
export const reportCore: QuorvelCore = Object.assign(Object.create(core) as QuorvelCore, {
  getReportStrings(locale?: string | null): ReportStrings {
    const key = locale ?? '';
    let strings = vocabularies.get(key);
    if (!strings) vocabularies.set(key, (strings = Object.freeze(core.getReportStrings(locale))));
    return strings;
  },
});
