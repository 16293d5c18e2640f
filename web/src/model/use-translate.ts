// The interface texts in the store's current language, for the views, the frame and the update flow.
import { useCallback } from 'react';
import { core } from '../core';
import { useAppStore } from './store';

export type TranslateParams = Record<string, string | number>;
export type Translate = (key: string, params?: TranslateParams) => string;

/** A translate function bound to the current `locale`; a new one whenever the language changes. */
export function useTranslate(): Translate {
  const locale = useAppStore((s) => s.locale);
  return useCallback((key, params) => core.translate(locale, key, params), [locale]);
}

/** The same for code outside React: reads the language at the moment of the call. */
export function translateNow(key: string, params?: TranslateParams): string {
  return core.translate(useAppStore.getState().locale, key, params);
}
