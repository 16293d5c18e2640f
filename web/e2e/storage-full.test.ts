// A project that web storage cannot take: the frame says so for as long as it lasts.
import { afterAll, beforeAll, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { choose, openWorkbench, storedState } from './workbench';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

/** Fills the origin's storage with other entries until less than `room` characters are left. */
async function fillStorage(page: Page, room: number): Promise<void> {
  await page.evaluate((room) => {
    let count = 0;
    for (let size = 2 ** 20; size >= room; size /= 2) {
      try {
        for (;;) localStorage.setItem(`filler-${count++}`, 'x'.repeat(size));
      } catch {
        // Full at this size: go on with smaller entries.
      }
    }
  }, room);
}

/** Makes room in web storage again. */
async function emptyFillers(page: Page): Promise<void> {
  await page.evaluate(() => {
    for (const key of Object.keys(localStorage)) if (key.startsWith('filler-')) localStorage.removeItem(key);
  });
}

it('warns while the project does not fit in web storage, and stops once it fits again', async () => {
  const { page, context, errors } = await openWorkbench(browser);
  const warning = page.locator('[data-slot="storage-warning"]');
  await choose(page, 'File', 'New Tolerance Chain');
  expect(await warning.count()).toBe(0);
  // Written now rather than once edits pause, so the full storage keeps this copy.
  expect((await storedState(page))?.project).toMatchObject({ chains: [{}, {}] });

  await fillStorage(page, 1000);
  await choose(page, 'File', 'New Tolerance Chain');
  await warning.waitFor();
  expect(await warning.getAttribute('role')).toBe('alert');
  expect(await warning.textContent()).toBe(
    "This project is not kept between runs: it does not fit in the page's storage. Save it to a file to keep it.",
  );
  // The stored copy is the older one, with two chains, not the three on screen.
  expect((await storedState(page))?.project).toMatchObject({ chains: [{}, {}] });

  await emptyFillers(page);
  await choose(page, 'File', 'New Tolerance Chain');
  await warning.waitFor({ state: 'detached' });
  expect((await storedState(page))?.project).toMatchObject({ chains: [{}, {}, {}, {}] });
  expect((await storedState(page))?.isDirty).toBe(true);
  expect(errors.filter((e) => !e.includes('web storage'))).toEqual([]);
  await context.close();
});
