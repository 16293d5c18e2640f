// The theme choice: "dark", "light" or "system", stored in web storage, and the decisions the
// controller takes from it.

const themeNames = ['dark', 'light', 'system'] as const;
export type ThemeName = (typeof themeNames)[number];
export type ResolvedTheme = 'dark' | 'light';

export const darkSchemeQuery = '(prefers-color-scheme: dark)';

/** Where the choice is kept, and the choice while nothing valid is kept there. */
export const themeStorageKey = 'theme';
export const fallbackTheme: ThemeName = 'system';

export function isThemeName(value: unknown): value is ThemeName {
  return typeof value === 'string' && (themeNames as readonly string[]).includes(value);
}

/** The stored choice, or `fallback` when nothing valid is stored or storage cannot be read. */
export function readStoredTheme(storage: () => Storage, key: string, fallback: ThemeName): ThemeName {
  try {
    const stored = storage().getItem(key);
    return isThemeName(stored) ? stored : fallback;
  } catch {
    return fallback;
  }
}

export function writeStoredTheme(storage: () => Storage, key: string, theme: ThemeName): void {
  try {
    storage().setItem(key, theme);
  } catch (error) {
    // The theme still changes for this window; it just will not come back after a restart.
    console.warn('Could not store the theme:', error);
  }
}

function systemTheme(): ResolvedTheme {
  return window.matchMedia(darkSchemeQuery).matches ? 'dark' : 'light';
}

export function resolveTheme(theme: ThemeName, system: () => ResolvedTheme = systemTheme): ResolvedTheme {
  return theme === 'system' ? system() : theme;
}

/** What the "d" key makes of a theme: the opposite of what is shown now. */
export function toggledTheme(theme: ThemeName, system: () => ResolvedTheme = systemTheme): ResolvedTheme {
  return resolveTheme(theme, system) === 'dark' ? 'light' : 'dark';
}

/** Typing targets: content-editable elements and anything inside an input, textarea or select. */
function isEditableTarget(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  if (target instanceof HTMLElement && target.isContentEditable) return true;
  return target.closest('input, textarea, select, [contenteditable="true"]') !== null;
}

/** Whether a key press toggles the theme: a plain or shifted "d", outside typing targets. */
export function isThemeToggleKey(event: KeyboardEvent): boolean {
  if (event.repeat || event.metaKey || event.ctrlKey || event.altKey) return false;
  if (isEditableTarget(event.target)) return false;
  return event.key.toLowerCase() === 'd';
}
