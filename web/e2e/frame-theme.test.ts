import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { pageUrl } from './browser';
import { openWorkbench, waitForWorkbench } from './workbench';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

const themeClass = (page: Page) => page.evaluate(() => document.documentElement.className);
const storedTheme = (page: Page) => page.evaluate(() => localStorage.getItem('theme'));

// The shipped style sheet must carry the tokens exactly as the theme table writes them.
const tokens: Record<string, [light: string, dark: string]> = {
  '--background': ['oklch(100% 0 0)', 'oklch(14.5% 0 0)'],
  '--foreground': ['oklch(14.5% 0 0)', 'oklch(98.5% 0 0)'],
  '--card': ['oklch(100% 0 0)', 'oklch(20.5% 0 0)'],
  '--card-foreground': ['oklch(14.5% 0 0)', 'oklch(98.5% 0 0)'],
  '--popover': ['oklch(100% 0 0)', 'oklch(20.5% 0 0)'],
  '--popover-foreground': ['oklch(14.5% 0 0)', 'oklch(98.5% 0 0)'],
  '--primary': ['oklch(20.5% 0 0)', 'oklch(92.2% 0 0)'],
  '--primary-foreground': ['oklch(98.5% 0 0)', 'oklch(20.5% 0 0)'],
  '--secondary': ['oklch(97% 0 0)', 'oklch(26.9% 0 0)'],
  '--secondary-foreground': ['oklch(20.5% 0 0)', 'oklch(98.5% 0 0)'],
  '--muted': ['oklch(97% 0 0)', 'oklch(26.9% 0 0)'],
  '--muted-foreground': ['oklch(55.6% 0 0)', 'oklch(70.8% 0 0)'],
  '--accent': ['oklch(97% 0 0)', 'oklch(26.9% 0 0)'],
  '--accent-foreground': ['oklch(20.5% 0 0)', 'oklch(98.5% 0 0)'],
  '--destructive': ['oklch(57.7% .245 27.325)', 'oklch(70.4% .191 22.216)'],
  '--border': ['oklch(92.2% 0 0)', 'oklch(100% 0 0/.1)'],
  '--input': ['oklch(92.2% 0 0)', 'oklch(100% 0 0/.15)'],
  '--ring': ['oklch(70.8% 0 0)', 'oklch(55.6% 0 0)'],
  '--chart-1': ['oklch(87% 0 0)', 'oklch(87% 0 0)'],
  '--chart-2': ['oklch(55.6% 0 0)', 'oklch(55.6% 0 0)'],
  '--chart-3': ['oklch(43.9% 0 0)', 'oklch(43.9% 0 0)'],
  '--chart-4': ['oklch(37.1% 0 0)', 'oklch(37.1% 0 0)'],
  '--chart-5': ['oklch(26.9% 0 0)', 'oklch(26.9% 0 0)'],
  '--sidebar': ['oklch(98.5% 0 0)', 'oklch(20.5% 0 0)'],
  '--sidebar-foreground': ['oklch(14.5% 0 0)', 'oklch(98.5% 0 0)'],
  '--sidebar-primary': ['oklch(20.5% 0 0)', 'oklch(48.8% .243 264.376)'],
  '--sidebar-primary-foreground': ['oklch(98.5% 0 0)', 'oklch(98.5% 0 0)'],
  '--sidebar-accent': ['oklch(97% 0 0)', 'oklch(26.9% 0 0)'],
  '--sidebar-accent-foreground': ['oklch(20.5% 0 0)', 'oklch(98.5% 0 0)'],
  '--sidebar-border': ['oklch(92.2% 0 0)', 'oklch(100% 0 0/.1)'],
  '--sidebar-ring': ['oklch(70.8% 0 0)', 'oklch(55.6% 0 0)'],
  '--radius': ['.625rem', '.625rem'],
};

// What the page shows from its first frame on: the root class and the background then, every
// later change of the root class, and every transition that started, until the workbench is up.
async function watchStart(theme: string | null, colorScheme: 'dark' | 'light') {
  const context = await browser.newContext({ viewport: { width: 1280, height: 760 }, colorScheme });
  await context.addInitScript((theme) => {
    if (theme !== null) localStorage.setItem('theme', theme);
    const seen = { firstFrame: '', background: '', classChanges: [] as string[], transitions: [] as string[] };
    Object.assign(window, { startSeen: seen });
    requestAnimationFrame(() => {
      seen.firstFrame = document.documentElement.className;
      seen.background = getComputedStyle(document.body).backgroundColor;
      new MutationObserver(() => seen.classChanges.push(document.documentElement.className)).observe(
        document.documentElement,
        { attributeFilter: ['class'] },
      );
    });
    document.addEventListener('transitionrun', (event) => seen.transitions.push(event.propertyName), true);
  }, theme);
  const page = await context.newPage();
  await page.goto(pageUrl());
  await waitForWorkbench(page);
  const seen = () => afterTwoFrames(page).then(() => page.evaluate(() => (window as unknown as { startSeen: unknown }).startSeen));
  return { page, context, seen };
}

// Two frames on, when a hold on transitions has ended.
const afterTwoFrames = (page: Page) =>
  page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

const backgrounds = { light: 'oklch(1 0 0)', dark: 'oklch(0.145 0 0)' };

describe('the theme', () => {
  it.each([
    { stored: 'dark', scheme: 'light', shown: 'dark' },
    { stored: 'system', scheme: 'dark', shown: 'dark' },
    { stored: null, scheme: 'dark', shown: 'dark' },
    { stored: 'light', scheme: 'dark', shown: 'light' },
    { stored: null, scheme: 'light', shown: 'light' },
  ] as const)('starts $shown from the first frame with $stored stored and a $scheme system', async ({ stored, scheme, shown }) => {
    const { page, context, seen } = await watchStart(stored, scheme);
    // The class is there before anything is drawn, stays, and no colour fades in.
    expect(await seen()).toEqual({ firstFrame: shown, background: backgrounds[shown], classChanges: [], transitions: [] });
    // A later switch changes every colour at once too.
    const other = shown === 'dark' ? 'light' : 'dark';
    await page.keyboard.press('d');
    expect(await seen()).toEqual({ firstFrame: shown, background: backgrounds[shown], classChanges: [other], transitions: [] });
    await context.close();
  });

  it('ships the colour tokens of both themes as the table writes them', async () => {
    const { page, context } = await openWorkbench(browser);
    const read = () =>
      page.evaluate((names) => {
        const style = getComputedStyle(document.documentElement);
        return Object.fromEntries(names.map((name) => [name, style.getPropertyValue(name).trim()]));
      }, Object.keys(tokens));
    expect(await read()).toEqual(Object.fromEntries(Object.entries(tokens).map(([name, [light]]) => [name, light])));
    await page.keyboard.press('d');
    expect(await themeClass(page)).toBe('dark');
    expect(await read()).toEqual(Object.fromEntries(Object.entries(tokens).map(([name, [, dark]]) => [name, dark])));
    await context.close();
  });

  it('toggles on d and Shift+D outside text fields only, once while held, and keeps the choice', async () => {
    const { page, context } = await openWorkbench(browser);
    expect(await themeClass(page)).toBe('light');
    for (const [keys, expected] of [
      ['Control+d', 'light'], ['Alt+d', 'light'], ['Meta+d', 'light'], ['d', 'dark'], ['Shift+D', 'light'],
    ] as const) {
      await page.keyboard.press(keys);
      expect(await themeClass(page), keys).toBe(expected);
    }
    // Holding the key: the repeats change nothing.
    await page.keyboard.down('d');
    await page.keyboard.down('d');
    await page.keyboard.down('d');
    await page.keyboard.up('d');
    expect(await themeClass(page)).toBe('dark');
    expect(await storedTheme(page)).toBe('dark');

    await page.evaluate(() => {
      const field = document.createElement('textarea');
      field.id = 'notes';
      document.body.append(field);
    });
    await page.focus('#notes');
    await page.keyboard.type('dd');
    expect(await themeClass(page)).toBe('dark');
    expect(await page.inputValue('#notes')).toBe('dd');

    await page.reload();
    await waitForWorkbench(page);
    expect(await themeClass(page)).toBe('dark');
    await context.close();
  });

  it('follows the system scheme while "system", and d stores the opposite of what it shows', async () => {
    const { page, context } = await openWorkbench(browser, { theme: 'no-such-theme' });
    await page.emulateMedia({ colorScheme: 'dark' });
    await expect.poll(() => themeClass(page)).toBe('dark');
    await page.emulateMedia({ colorScheme: 'light' });
    await expect.poll(() => themeClass(page)).toBe('light');
    // An unknown stored value reads as "system" and is left alone until d is pressed.
    expect(await storedTheme(page)).toBe('no-such-theme');
    await page.emulateMedia({ colorScheme: 'dark' });
    await page.keyboard.press('d');
    expect([await themeClass(page), await storedTheme(page)]).toEqual(['light', 'light']);
    await context.close();
  });

  it('follows changes that another window makes to the stored theme', async () => {
    const { page, context } = await openWorkbench(browser);
    const other = await context.newPage();
    await other.goto(page.url());
    await waitForWorkbench(other);
    await other.evaluate(() => localStorage.setItem('theme', 'dark'));
    await expect.poll(() => themeClass(page)).toBe('dark');
    await other.evaluate(() => localStorage.removeItem('theme'));
    await expect.poll(() => themeClass(page)).toBe('light');
    await context.close();
  });
});
