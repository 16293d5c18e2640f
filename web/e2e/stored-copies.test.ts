// A copy in web storage that the page cannot restore whole: the page shows the seed in its place,
// says so, and keeps the copy as it is until the user chooses what replaces it.
import { afterAll, beforeAll, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { storedProject } from './stored-project';
import { choose, openWorkbench, waitForWorkbench } from './workbench';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

const key = 'quorvel-app';
const kept = JSON.parse(
  storedProject('Kept work', [{ id: 'c1', chainRows: [{ id: 'r1', nominalDim: 31.25, dimTolerance: 0.1 }] }])[key]!,
) as { state: { project: { chains: Record<string, unknown>[] } }; version: number };
const withChains = (chains: unknown) =>
  JSON.stringify({ ...kept, state: { ...kept.state, project: { ...kept.state.project, chains } } });

const heldText =
  'The project stored by the last run could not be read; it is kept as it was. Changes are not kept between runs until you save to a file, open or create a project.';

/** The stored text once the page has written what it holds. */
function storedText(page: Page): Promise<string | null> {
  return page.evaluate((key) => {
    window.dispatchEvent(new Event('pagehide'));
    return localStorage.getItem(key);
  }, key);
}

it.each([
  ['a text cut short', JSON.stringify(kept).slice(0, 150)],
  ['a state of another version', JSON.stringify({ ...kept, version: 1 })],
  ['a list', JSON.stringify([kept])],
  ['an object of another shape', JSON.stringify({ project: kept.state.project })],
  ['a project without chains', withChains([])],
  ['chains that are text', withChains('x')],
  ['rows that are a number', withChains([{ ...kept.state.project.chains[0], chainRows: 5 }])],
  ['a chain that cannot be read', withChains([null])],
])('%s is kept byte for byte through a click, an edit and a reload, until a new project', async (_name, text) => {
  const { page, context, errors } = await openWorkbench(browser, { [key]: text });
  page.setDefaultTimeout(10_000);
  const warning = page.locator('[data-slot="storage-warning"]');
  expect(await warning.textContent()).toBe(heldText);
  // The seed in its place: its first row's nominal, not the stored 31.25.
  expect(await page.getByLabel('Nominal dimension').first().inputValue()).toBe('8');

  await choose(page, 'View', 'Toggle Sidebar');
  await page.getByLabel('Nominal dimension').first().fill('12.5');
  expect(await storedText(page)).toBe(text);
  await page.reload();
  await waitForWorkbench(page);
  expect(await warning.textContent()).toBe(heldText);
  expect(await storedText(page)).toBe(text);

  await choose(page, 'View', 'Toggle Sidebar');
  await choose(page, 'File', 'New Project');
  await page.locator('#new-project-name').fill('Fresh start');
  await page.keyboard.press('Enter');
  await warning.waitFor({ state: 'detached' });
  const state = JSON.parse((await storedText(page))!).state;
  expect(state.project.projectName).toBe('Fresh start');
  // A chain the core cannot read is logged as such; nothing else is.
  expect(errors.filter((error) => !error.includes('could not be restored'))).toEqual([]);
  await context.close();
});
