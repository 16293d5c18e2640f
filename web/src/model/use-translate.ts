// The interface texts in the store's current language, for the views, the frame and the update flow.
import { useCallback } from 'react';
import { core, type LocaleId } from '../core';
import { useAppStore } from './store';

type TranslateParams = Record<string, string | number>;
export type Translate = (key: string, params?: TranslateParams) => string;

// The dictionaries are constant: a text without parameters is asked of the core once per
// language, not on every render of every view that shows it.
const plainTexts = new Map<LocaleId, Map<string, string>>();

function translated(locale: LocaleId, key: string, params: TranslateParams | undefined): string {
  if (params) return core.translate(locale, key, params);
  let texts = plainTexts.get(locale);
  if (!texts) plainTexts.set(locale, (texts = new Map()));
  let text = texts.get(key);
  if (text === undefined) texts.set(key, (text = core.translate(locale, key)));
  return text;
}

/** A translate function bound to the current `locale`; a new one whenever the language changes. */
export function useTranslate(): Translate {
  const locale = useAppStore((s) => s.locale);
  return useCallback((key, params) => translated(locale, key, params), [locale]);
}

/** The same for code outside React: reads the language at the moment of the call. */
export function translateNow(key: string, params?: TranslateParams): string {
  return translated(useAppStore.getState().locale, key, params);
}
