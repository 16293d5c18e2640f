// A project that web storage cannot take: the frame says so for as long as it lasts.
import { afterAll, beforeAll, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser, pageUrl } from './browser';
import { choose, openWorkbench, storedState, waitForWorkbench } from './workbench';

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

/** Fills the origin's storage with other entries until about `room` characters are left. */
async function leaveRoom(page: Page, room: number): Promise<void> {
  await fillStorage(page, 1000);
  await page.evaluate((room) => {
    const fits = (size: number) => {
      try {
        localStorage.setItem('filler-probe', 'x'.repeat(size));
        return true;
      } catch {
        return false;
      } finally {
        localStorage.removeItem('filler-probe');
      }
    };
    let [low, high] = [0, 4000];
    while (low < high) {
      const size = Math.ceil((low + high) / 2);
      if (fits(size)) low = size;
      else high = size - 1;
    }
    if (low > room) localStorage.setItem('filler-rest', 'x'.repeat(low - room));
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

it('asks before a tab closes on a project that is not kept, and the next start says what it shows is older', async () => {
  const { page, context } = await openWorkbench(browser);
  const prompts: string[] = [];
  page.on('dialog', (dialog) => prompts.push(dialog.type()));
  await page.getByLabel('Nominal dimension').first().fill('21.5');
  expect((await storedState(page))?.isDirty).toBe(true);
  // Room for a small entry, not for another chain.
  await leaveRoom(page, 300);
  await choose(page, 'File', 'New Tolerance Chain');
  await page.locator('[data-slot="storage-warning"]').waitFor();
  // The workbench accepts every prompt: the user leaves after all.
  await page.close({ runBeforeUnload: true });
  await expect.poll(() => prompts).toEqual(['beforeunload']);
  await expect.poll(() => page.isClosed()).toBe(true);

  const next = await context.newPage();
  await next.goto(pageUrl());
  await waitForWorkbench(next);
  const notice = next.locator('[data-slot="storage-older-copy"]');
  expect(await notice.locator('span').textContent()).toBe(
    "The project shown when this page was last closed was not kept: it did not fit in the page's storage. Open it from a file if you saved it.",
  );
  expect(await next.getByLabel('Nominal dimension').first().inputValue()).toBe('21.5');
  await notice.getByRole('button', { name: 'Close' }).click();
  await notice.waitFor({ state: 'detached' });

  // A project that is kept closes without a question.
  await emptyFillers(next);
  await next.getByLabel('Nominal dimension').first().fill('23.5');
  const asked: string[] = [];
  next.on('dialog', (dialog) => asked.push(dialog.type()));
  await next.close({ runBeforeUnload: true });
  await expect.poll(() => next.isClosed()).toBe(true);
  expect(asked).toEqual([]);
  await context.close();
});
