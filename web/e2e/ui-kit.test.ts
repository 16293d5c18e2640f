import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser, watchErrors } from './browser';
import { startDevServer } from './dev-server';
import { layersSettled } from './workbench';

let browser: Browser;
let server: Awaited<ReturnType<typeof startDevServer>>;
beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), startDevServer()]);
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
});

async function openSheet(open: string[] = []): Promise<{ page: Page; errors: string[] }> {
  const page = await browser.newPage({ viewport: { width: 1100, height: 800 } });
  const errors = watchErrors(page);
  await page.goto(server.url(`e2e/pages/ui-kit.html?open=${open.join(',')}`));
  await page.locator('body[data-ready]').waitFor({ state: 'attached', timeout: 30_000 });
  return { page, errors };
}

const slotsOf = (page: Page) =>
  page.evaluate(() => [...new Set([...document.querySelectorAll('[data-slot]')].map((e) => e.getAttribute('data-slot')))]);

describe('the UI kit in Chromium', () => {
  it.each([
    {
      name: 'closed sheet',
      open: [],
      slots: ['button', 'input', 'label', 'textarea', 'select-trigger', 'select-value', 'separator', 'scroll-area',
        'scroll-area-viewport', 'scroll-area-scrollbar', 'scroll-area-thumb', 'calendar', 'menubar', 'menubar-trigger',
        'dropdown-menu-trigger', 'popover-trigger', 'tooltip-trigger', 'dialog-trigger'],
    },
    {
      name: 'dialog',
      open: ['dialog'],
      slots: ['dialog-overlay', 'dialog-content', 'dialog-header', 'dialog-title', 'dialog-description', 'dialog-footer', 'dialog-close'],
    },
    {
      name: 'floating panels',
      open: ['dropdown', 'popover', 'tooltip'],
      slots: ['dropdown-menu-content', 'dropdown-menu-radio-group', 'dropdown-menu-radio-item',
        'dropdown-menu-radio-item-indicator', 'popover-content', 'tooltip-content'],
    },
    { name: 'select list', open: ['select'], slots: ['select-content', 'select-item'] },
  ])('$name: every part marks its root with its slot', async ({ open, slots }) => {
    const { page, errors } = await openSheet(open);
    await page.locator(`[data-slot="${slots.at(-1)}"]`).first().waitFor();
    expect(await slotsOf(page)).toEqual(expect.arrayContaining(slots));
    expect(errors).toEqual([]);
    await page.close();
  });

  it('opens a menubar menu and its submenu from the keyboard, with variant, shortcut and separator', async () => {
    const { page } = await openSheet();
    await page.locator('[data-slot="menubar-trigger"]').focus();
    await page.keyboard.press('Enter');
    const content = page.locator('[data-slot="menubar-content"]');
    await content.waitFor();
    expect(await content.locator('[data-slot="menubar-shortcut"]').textContent()).toBe('Ctrl+O');
    expect(await content.locator('[data-slot="menubar-separator"]').count()).toBe(1);
    expect(await content.locator('[data-variant="destructive"]').textContent()).toBe('Delete');
    await content.locator('[data-slot="menubar-sub-trigger"]').focus();
    await page.keyboard.press('ArrowRight');
    await page.locator('[data-slot="menubar-sub-content"]').waitFor();
    await layersSettled(page);
    await page.keyboard.press('Escape');
    await page.locator('[data-slot="menubar-sub-content"]').waitFor({ state: 'detached' });
    await layersSettled(page);
    await page.keyboard.press('Escape');
    await content.waitFor({ state: 'detached' });
    await page.close();
  });

  it('switches every kit colour when the root class changes, without re-rendering anything', async () => {
    const { page } = await openSheet(['dropdown', 'tooltip']);
    await page.locator('[data-slot="tooltip-content"]').waitFor();
    await page.waitForTimeout(300); // opening animations
    const colours = () =>
      page.evaluate(() => {
        const read = (selector: string) => {
          const style = getComputedStyle(document.querySelector(selector)!);
          return [style.backgroundColor, style.color, style.borderTopColor].join(' | ');
        };
        const tokens = getComputedStyle(document.documentElement);
        return {
          body: read('body'),
          defaultButton: read('[data-slot="button"][data-variant="default"]'),
          outlineButton: read('[data-slot="button"][data-variant="outline"]'),
          input: read('[data-slot="input"]'),
          menu: read('[data-slot="dropdown-menu-content"]'),
          tooltip: read('[data-slot="tooltip-content"]'),
          selectedDay: read('[data-selected-single="true"]'),
          sidebarPrimary: tokens.getPropertyValue('--sidebar-primary'),
          destructive: tokens.getPropertyValue('--destructive'),
        };
      });
    const before = await colours();
    const renders = await page.evaluate(() => window.kitRenders!.count);
    await page.evaluate(() => document.documentElement.classList.replace('light', 'dark'));
    const after = await colours();
    for (const key of Object.keys(before) as (keyof typeof before)[]) {
      expect(after[key], key).not.toBe(before[key]);
    }
    expect(await page.evaluate(() => window.kitRenders!.count)).toBe(renders);
    await page.close();
  });

  it('draws Latin text in Geist and Chinese text in the system sans-serif font', async () => {
    const { page } = await openSheet();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    const { root } = await cdp.send('DOM.getDocument');
    const fontsOf = async (selector: string) => {
      const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
      const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
      return fonts.map((font) => font.familyName);
    };
    await page.evaluate(() => document.fonts.ready);
    expect(await page.evaluate(() => getComputedStyle(document.body).fontFamily)).toBe('"Geist Variable", sans-serif');
    expect(await fontsOf('[data-slot="button"]')).toEqual(['Geist']);
    const chinese = await fontsOf('[data-test="zh-text"]');
    expect(chinese.some((family) => /Noto Sans CJK|Source Han Sans|WenQuanYi|Droid Sans Fallback/.test(family))).toBe(true);
    expect(chinese).not.toContain('Noto Serif CJK SC');
    await page.close();
  });
});
