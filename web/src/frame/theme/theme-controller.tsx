import { useEffect, useLayoutEffect, useRef, useState, type ReactNode } from 'react';
import {
  darkSchemeQuery,
  fallbackTheme,
  isThemeName,
  isThemeToggleKey,
  readStoredTheme,
  resolveTheme,
  themeStorageKey,
  toggledTheme,
  writeStoredTheme,
  type ThemeName,
} from './theme-choice';
import { applyThemeClass } from './suspend-transitions';

interface ThemeControllerProps {
  defaultTheme?: ThemeName;
  storageKey?: string;
  disableTransitionOnChange?: boolean;
  /** Where the choice is kept; the page's local storage unless a test passes another. */
  storage?: () => Storage;
  children?: ReactNode;
}

const localStorageOf = () => window.localStorage;

/**
 * Keeps the class "light" or "dark" on the root element. Its inputs are the "d" key, the
 * system's colour scheme while the theme is "system", and changes made in other windows.
 */
export function ThemeController({
  defaultTheme = fallbackTheme,
  storageKey = themeStorageKey,
  disableTransitionOnChange = true,
  storage = localStorageOf,
  children,
}: ThemeControllerProps) {
  const [theme, setTheme] = useState<ThemeName>(() => readStoredTheme(storage, storageKey, defaultTheme));
  // The key handler reads the theme of the moment, also between a press and the next render.
  const current = useRef(theme);

  // Before the first paint, so a dark start never flashes light. At start the page's head
  // script has set the class already, so this first application changes nothing.
  useLayoutEffect(() => {
    current.current = theme;
    const apply = () => applyThemeClass(resolveTheme(theme), disableTransitionOnChange);
    apply();
    if (theme !== 'system') return;
    const scheme = window.matchMedia(darkSchemeQuery);
    scheme.addEventListener('change', apply);
    return () => scheme.removeEventListener('change', apply);
  }, [theme, disableTransitionOnChange]);

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (!isThemeToggleKey(event)) return;
      const next = toggledTheme(current.current);
      current.current = next;
      writeStoredTheme(storage, storageKey, next);
      setTheme(next);
    };
    const onStorage = (event: StorageEvent) => {
      // A null key means another window cleared the whole storage, this key included.
      if (event.key !== null && event.key !== storageKey) return;
      if (event.storageArea !== safeStorage(storage)) return;
      setTheme(event.key !== null && isThemeName(event.newValue) ? event.newValue : defaultTheme);
    };
    window.addEventListener('keydown', onKeyDown);
    window.addEventListener('storage', onStorage);
    return () => {
      window.removeEventListener('keydown', onKeyDown);
      window.removeEventListener('storage', onStorage);
    };
  }, [storage, storageKey, defaultTheme]);

  return <>{children}</>;
}

function safeStorage(storage: () => Storage): Storage | undefined {
  try {
    return storage();
  } catch {
    return undefined;
  }
}
