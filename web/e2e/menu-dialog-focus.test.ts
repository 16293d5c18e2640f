// The focus after a dialog that a menu opened closes: back where the user was, so that a keyboard
// user carries on from there instead of from the top of the page.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { productConfig } from '../src/platform/product-config';
import { layersSettled, menuItem, menuTrigger, withWorkbench } from './workbench';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

const newer = { version: '9.0.0', releasedAt: '2026-07-01', platforms: [{ name: 'Linux', files: [] }] };

/** What has the focus, as a user would name it. */
const focused = (page: Page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    if (!element || element === document.body) return 'the page';
    return element.getAttribute('aria-label') ?? element.textContent ?? element.tagName;
  });

const focusedText = (page: Page) => page.evaluate(() => document.activeElement?.textContent ?? '');

/**
 * Opens a menu from its focused trigger with Enter and chooses an entry with the arrow keys. The
 * menu moves the focus a moment after each key, so every step waits for it to have moved.
 */
async function chooseWithKeys(page: Page, menu: string, entry: string): Promise<void> {
  await menuTrigger(page, menu).focus();
  await page.keyboard.press('Enter');
  // The triggers are menu items too: wait for an entry of the open menu.
  await page.locator('[data-slot="menubar-content"] [role="menuitem"]:focus').waitFor();
  let text = await focusedText(page);
  while (!text.includes(entry)) {
    const before = text;
    await page.keyboard.press('ArrowDown');
    await expect.poll(() => focusedText(page)).not.toBe(before);
    text = await focusedText(page);
  }
  await page.keyboard.press('Enter');
}

/** Closes the open dialog once it has appeared, and waits until every dialog has gone. */
async function closeWithEscape(page: Page): Promise<void> {
  await layersSettled(page);
  await page.keyboard.press('Escape');
  await expect.poll(() => page.locator('[role="dialog"]').count()).toBe(0);
}

async function makeUnsavedChange(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'Add Dimension Row' }).click();
}

/** Waits until the start-up update check has finished, so that a later answer reaches the menu's check only. */
async function startupCheckDone(page: Page): Promise<void> {
  await expect.poll(() => page.evaluate(() => localStorage.getItem('quorvel-update-check-cache') !== null)).toBe(true);
}

describe('the focus after a dialog from the menus', () => {
  it.each([
    { menu: 'File', entry: 'New Project', shows: '#new-project-name', unsaved: false },
    { menu: 'File', entry: 'Project Settings…', shows: '#project-settings-name', unsaved: false },
    { menu: 'File', entry: 'Project Summary…', shows: '[data-slot="project-summary"]', unsaved: false },
    { menu: 'Help', entry: 'About', shows: '[data-dialog="about"]', unsaved: false },
    // With unsaved changes, the question comes first.
    { menu: 'File', entry: 'Open…', shows: '[data-dialog="discard-changes"]', unsaved: true },
    { menu: 'File', entry: 'New Project', shows: '[data-dialog="discard-changes"]', unsaved: true },
  ])('goes back to the $menu trigger after Esc closes what $entry opens (unsaved changes: $unsaved)', ({ menu, entry, shows, unsaved }) =>
    withWorkbench(browser, async ({ page }) => {
      if (unsaved) await makeUnsavedChange(page);
      await chooseWithKeys(page, menu, entry);
      await page.locator(shows).waitFor();
      await closeWithEscape(page);
      await expect.poll(() => focused(page)).toBe(menu);
    }),
  );

  it('goes back to the trigger after the new-project dialog that the unsaved-changes question opened', () =>
    withWorkbench(browser, async ({ page }) => {
      await makeUnsavedChange(page);
      await chooseWithKeys(page, 'File', 'New Project');
      await page.locator('[data-dialog="discard-changes"]').waitFor();
      await layersSettled(page);
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter'); // Discard Changes
      await page.locator('#new-project-name:focus').waitFor();
      await closeWithEscape(page);
      await expect.poll(() => focused(page)).toBe('File');
    }),
  );

  it('goes back to the Help trigger after the update dialog of Check for Updates', () =>
    withWorkbench(browser, async ({ page, context }) => {
      await startupCheckDone(page);
      await context.route(productConfig.releaseManifestUrl, (route) =>
        route.fulfill({ json: newer, headers: { 'Access-Control-Allow-Origin': '*' } }),
      );
      await chooseWithKeys(page, 'Help', 'Check for Updates');
      await page.locator('[data-dialog="update"]').waitFor();
      await closeWithEscape(page);
      await expect.poll(() => focused(page)).toBe('Help');
    }),
  );

  it('goes back to the field the user was typing in when the menu was opened with the mouse', () =>
    withWorkbench(browser, async ({ page }) => {
      const description = page.locator('tbody[data-row-id]').first().getByLabel('Description', { exact: true });
      await description.click();
      await menuTrigger(page, 'Help').click();
      await menuItem(page, 'About').click();
      await page.locator('[data-dialog="about"]').waitFor();
      await closeWithEscape(page);
      await expect.poll(() => focused(page)).toBe('Description');
      // The next key goes on from there.
      await page.keyboard.type('!');
      expect(await description.inputValue()).toContain('!');
    }),
  );
});
