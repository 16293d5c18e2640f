// Two tabs of the page in one browser profile share its web storage: neither puts its own
// project back over the other's edit without a word.
import { afterAll, beforeAll, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser, pageUrl, watchErrors } from './browser';
import { choose, waitForWorkbench } from './workbench';
import { storedActiveChain } from './workspace-figures';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

const nominal = (page: Page) => page.getByLabel('Nominal dimension').first();

/** The first row's nominal as stored, once `page` has written what it holds. */
async function storedNominal(page: Page): Promise<unknown> {
  return (await storedActiveChain(page)).chainRows[0]!.nominalDim;
}

it('a tab takes the copy another tab wrote, and one with edits of its own asks before writing over it', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 760 } });
  const errors: string[][] = [];
  const open = async () => {
    const page = await context.newPage();
    page.setDefaultTimeout(10_000);
    errors.push(watchErrors(page));
    await page.goto(pageUrl());
    await waitForWorkbench(page);
    return page;
  };
  const one = await open();
  const two = await open();

  // Tab one has not been edited since: it takes tab two's edit, and a look-around keeps it.
  await nominal(two).fill('21.5');
  expect(await storedNominal(two)).toBe(21.5);
  await expect.poll(() => nominal(one).inputValue()).toBe('21.5');
  await choose(one, 'View', 'Toggle Sidebar');
  expect(await storedNominal(one)).toBe(21.5);

  // Held writes wait for the test from here on, and each edit gets a later time.
  await context.clock.install();
  await context.clock.pauseAt(Date.now() + 1000);
  await nominal(one).fill('33');
  await context.clock.setSystemTime(Date.now() + 60_000);
  await nominal(two).fill('44');
  expect(await storedNominal(two)).toBe(44);
  const warning = one.locator('[data-slot="storage-warning"]');
  await warning.waitFor();
  expect(await warning.locator('span').textContent()).toBe(
    'Another tab changed this project. Changes made here are not kept until you choose which copy stays.',
  );
  expect(await storedNominal(one)).toBe(44);

  await warning.getByRole('button', { name: "Keep This Tab's Copy" }).click();
  await warning.waitFor({ state: 'detached' });
  expect(await storedNominal(one)).toBe(33);
  await expect.poll(() => nominal(two).inputValue()).toBe('33');
  expect(errors.flat()).toEqual([]);
  await context.close();
});
