// Dictionaries, translate and number text as the page sees them.

import type { LocaleId } from './engine';

export interface I18nExports {
  readonly defaultLocale: LocaleId;
  translate(locale: string, key: string, params?: Record<string, unknown>): string;
  /** String(x) */
  jsNumberText(x: number): string;
  /** x.toFixed(digits) */
  jsFixedText(x: number, digits: number): string;
}
