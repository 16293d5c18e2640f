import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { applyThemeClass } from './suspend-transitions';
import { fallbackTheme, readStoredTheme, resolveTheme, themeStorageKey, type ResolvedTheme } from './theme-choice';

// The page's head script sets the theme class before any style is computed; it cannot import
// the controller's code, so here both decide over the same inputs.
const page = readFileSync(resolve(process.cwd(), 'index.html'), 'utf8');
const source = /<script id="theme-at-start">([\s\S]*?)<\/script>/.exec(page)?.[1] ?? '';

function storageHolding(value: string | null | 'unreadable'): Storage {
  return {
    getItem: (key: string) => {
      if (value === 'unreadable') throw new DOMException('denied', 'SecurityError');
      return key === themeStorageKey ? value : null;
    },
  } as Storage;
}

function runStartScript(storage: Storage, system: ResolvedTheme): void {
  const matchMedia = (query: string) => ({ matches: query === '(prefers-color-scheme: dark)' && system === 'dark' });
  new Function('localStorage', 'matchMedia', 'document', source)(storage, matchMedia, document);
}

afterEach(() => {
  document.documentElement.className = '';
  for (const style of document.head.querySelectorAll('style')) style.remove();
});

describe('the theme class set by the page before it starts', () => {
  const stored = [null, 'dark', 'light', 'system', 'no-such-theme', 'unreadable'] as const;
  const cases = stored.flatMap((value) => (['dark', 'light'] as const).map((system) => ({ value, system })));

  it.each(cases)('is the controller\'s class with $value stored and a $system system', ({ value, system }) => {
    expect(source).not.toBe('');
    const storage = storageHolding(value);
    runStartScript(storage, system);
    const expected = resolveTheme(readStoredTheme(() => storage, themeStorageKey, fallbackTheme), () => system);
    expect(document.documentElement.className).toBe(expected);

    // The controller's first application then finds nothing to change and holds nothing back.
    applyThemeClass(expected, true);
    expect(document.documentElement.className).toBe(expected);
    expect(document.head.querySelectorAll('style')).toHaveLength(0);
  });

  it('is replaced, with transitions held back, when the theme changes later', () => {
    runStartScript(storageHolding('light'), 'light');
    applyThemeClass('dark', true);
    expect(document.documentElement.className).toBe('dark');
    expect(document.head.querySelector('style')?.textContent).toContain('transition:none');
  });
});
