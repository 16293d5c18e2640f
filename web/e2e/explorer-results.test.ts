import { mkdirSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Locator, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { storedProject, type StoredChain } from './stored-project';
import { choose, layersSettled, openWorkbench, panelWidths } from './workbench';

let browser: Browser;
const shots = new URL('../test-results/', import.meta.url).pathname;
beforeAll(async () => {
  browser = await launchBrowser();
  mkdirSync(shots, { recursive: true });
});
afterAll(async () => {
  await browser?.close();
});

const explorer = (page: Page) => page.locator('[data-explorer]');
const chainButtons = (page: Page) => explorer(page).locator('[data-slot="chain-list-item"] > button:first-child');
const chainItem = (page: Page, label: string) =>
  explorer(page).locator('[data-slot="chain-list-item"]', { has: page.getByRole('button', { name: label, exact: true }) });
const activeLabel = (page: Page) => explorer(page).locator('[aria-current="true"]').textContent();
const projectName = (page: Page) => explorer(page).locator('[data-part="project-name"]').textContent();
const results = (page: Page) => page.locator('[data-slot="results-summary"]');
const itemCount = (page: Page) => results(page).locator('[data-slot="chain-item"]').count();
const dialog = (page: Page) => page.getByRole('dialog');

/** Hovers a line of the explorer and clicks the icon button that appears on it. */
async function clickOnHover(line: Locator, name: string) {
  await line.hover();
  await line.getByRole('button', { name, exact: true }).click();
}

describe('the explorer in Chromium', () => {
  it('adds, selects, opens and deletes chains, the results following the active chain', async () => {
    const { page, context, errors } = await openWorkbench(browser);
    const add = explorer(page).getByRole('button', { name: 'Add Tolerance Chain' });
    for (let i = 0; i < 3; i++) await add.click();
    expect(await chainButtons(page).allTextContents()).toEqual(['ID 1', 'ID 2', 'ID 3', 'ID 4']);
    expect(await activeLabel(page)).toBe('ID 4');
    expect(await explorer(page).locator('[data-part="chain-count"]').textContent()).toBe('4');

    // The seed chain lists its three rows; the added chains have none.
    for (const [label, items] of [['ID 1', 3], ['ID 2', 0], ['ID 3', 0], ['ID 1', 3]] as const) {
      await chainButtons(page).filter({ hasText: label }).click();
      expect(await activeLabel(page)).toBe(label);
      expect(await itemCount(page), label).toBe(items);
    }

    await clickOnHover(chainItem(page, 'ID 2'), 'Chain Info');
    expect(await activeLabel(page)).toBe('ID 2');
    const headerDialog = page.locator('[data-slot="dialog-content"]');
    await headerDialog.waitFor();
    expect(await headerDialog.getByRole('heading').first().textContent()).toBe('Tolerance Chain Project Info');
    await layersSettled(page);
    await page.keyboard.press('Escape');
    await headerDialog.waitFor({ state: 'detached' });

    await clickOnHover(chainItem(page, 'ID 3'), 'Delete Chain');
    expect(await chainButtons(page).allTextContents()).toEqual(['ID 1', 'ID 2', 'ID 4']);
    expect(await activeLabel(page)).toBe('ID 2');
    await clickOnHover(chainItem(page, 'ID 2'), 'Delete Chain');
    expect(await activeLabel(page)).toBe('ID 1');
    expect(await itemCount(page)).toBe(3);
    expect(errors).toEqual([]);
    await context.close();
  });

  it('renames the project in Project Settings: Enter and OK submit, Escape and Cancel write nothing', async () => {
    const { page, context, errors } = await openWorkbench(browser);
    await clickOnHover(explorer(page).locator('[data-slot="explorer-project"]'), 'Project Settings');
    const field = page.locator('#project-settings-name');
    expect(await field.inputValue()).toBe('Untitled Project');
    expect(await field.evaluate((input) => input === document.activeElement)).toBe(true);
    await field.fill('Bracket rig');
    await field.press('Enter');
    await dialog(page).waitFor({ state: 'detached' });
    expect(await projectName(page)).toBe('Bracket rig');

    await choose(page, 'File', 'Project Settings…');
    await field.fill('Not kept');
    await layersSettled(page);
    await page.keyboard.press('Escape');
    await dialog(page).waitFor({ state: 'detached' });
    await choose(page, 'File', 'Project Settings…');
    expect(await field.inputValue()).toBe('Bracket rig');
    await field.fill('Not kept either');
    await dialog(page).getByRole('button', { name: 'Cancel' }).click();
    await dialog(page).waitFor({ state: 'detached' });
    expect(await projectName(page)).toBe('Bracket rig');

    // Blanks are stored as typed; the explorer shows the untitled text of the current language.
    await choose(page, 'File', 'Project Settings…');
    await field.fill('   ');
    await dialog(page).getByRole('button', { name: 'OK' }).click();
    expect(await projectName(page)).toBe('Untitled Project');
    await choose(page, 'View', 'Language', 'Chinese');
    expect(await projectName(page)).toBe('未命名项目');
    expect(errors).toEqual([]);
    await context.close();
  });

  it('creates new projects behind the unsaved-changes question, named or untitled', async () => {
    const { page, context, errors } = await openWorkbench(browser);
    await explorer(page).getByRole('button', { name: 'Add Tolerance Chain' }).click();
    const field = page.locator('#new-project-name');
    const newProject = async () => {
      await choose(page, 'File', 'New Project');
      await page.getByRole('button', { name: 'Discard Changes' }).click();
      await field.waitFor();
    };

    await newProject();
    expect(await field.inputValue()).toBe('');
    expect(await field.getAttribute('placeholder')).toBe('Untitled Project');
    await field.fill('  Bracket  ');
    await dialog(page).getByRole('button', { name: 'OK' }).click();
    expect(await projectName(page)).toBe('Bracket');
    expect(await chainButtons(page).allTextContents()).toEqual(['ID 1']);
    expect(await itemCount(page)).toBe(3);

    await newProject();
    expect(await field.inputValue()).toBe('');
    await field.press('Enter');
    expect(await projectName(page)).toBe('Untitled Project');
    // The name was stored in English and stays so; a new project in Chinese gets the Chinese one.
    await choose(page, 'View', 'Language', 'Chinese');
    expect(await projectName(page)).toBe('Untitled Project');
    await choose(page, '文件', '新建项目');
    await page.getByRole('button', { name: '放弃更改' }).click();
    await field.press('Enter');
    expect(await projectName(page)).toBe('未命名项目');
    expect(errors).toEqual([]);
    await context.close();
  });
});

// Limits that the seed rows' mean of −0.3 misses, and limits it meets.
const seedRows = [
  { id: 'r1', partCode: 'A', description: 'Housing', nominalDim: 8, dimTolerance: 0.2, direction: 1 },
  { id: 'r2', partCode: 'B', description: 'Cover', nominalDim: 8.3, dimTolerance: 0.05, direction: -1 },
];
const verdictChains: StoredChain[] = [
  { id: 'nok', header: { interfaceId: '1' }, specification: { lowerLimit: 0, upperLimit: 0.5 }, chainRows: seedRows },
  { id: 'ok', header: { interfaceId: '2' }, specification: { lowerLimit: -1, upperLimit: 1 }, chainRows: seedRows },
];

/** The computed colour of a CSS colour value, for comparing with what an element shows. */
const computed = (page: Page, color: string) =>
  page.evaluate((value) => {
    const probe = document.createElement('span');
    probe.style.color = value;
    document.body.append(probe);
    const result = getComputedStyle(probe).color;
    probe.remove();
    return result;
  }, color);

describe('the results summary panel in Chromium', () => {
  it('shows NOK in red and OK in green, lighter in the dark theme', async () => {
    const { page, context } = await openWorkbench(browser, { ...storedProject('Verdicts', verdictChains), theme: 'light' });
    const badge = results(page).locator('[data-slot="outcome-badge"]');
    const look = () => badge.evaluate((e) => ({ text: e.textContent, color: getComputedStyle(e).color }));
    const red = [await computed(page, 'oklch(57.7% 0.245 27.325)'), await computed(page, 'oklch(70.4% 0.191 22.216)')];
    const green = [await computed(page, 'oklch(62.7% 0.194 149.214)'), await computed(page, 'oklch(79.2% 0.209 151.711)')];

    expect(await look()).toEqual({ text: 'NOK', color: red[0] });
    expect(await badge.evaluate((e) => getComputedStyle(e).backgroundColor)).toBe(
      await computed(page, 'color-mix(in oklab, oklch(63.7% 0.237 25.331) 15%, transparent)'),
    );
    await page.keyboard.press('d');
    await expect.poll(look).toEqual({ text: 'NOK', color: red[1] });

    await chainButtons(page).filter({ hasText: 'ID 2' }).click();
    expect(await look()).toEqual({ text: 'OK', color: green[1] });
    await page.keyboard.press('d');
    await expect.poll(look).toEqual({ text: 'OK', color: green[0] });
    await context.close();
  });

  it('collapses to its 32 px rail and opens again', async () => {
    const { page, context } = await openWorkbench(browser);
    await results(page).getByRole('button', { name: 'Collapse results summary' }).click();
    await expect.poll(async () => (await panelWidths(page))[2]).toBe(32);
    expect(await results(page).getAttribute('data-state')).toBe('closed');
    await results(page).getByRole('button', { name: 'Expand results summary' }).click();
    await expect.poll(async () => (await panelWidths(page))[2]).toBeGreaterThan(200);
    expect(await results(page).locator('section').count()).toBe(5);
    await context.close();
  });
});

// A project that shows every kind of figure: gasket mode, an unpaired pair row, several chains.
const showcase: StoredChain[] = [
  {
    id: 'c1',
    header: { interfaceId: '1', calculatedInterface: 'Cover to housing gap' },
    specification: {
      objectiveType: 'gasket-compression', gasketNominalGap: 2, gasketTolerance: 0.1,
      gasketMinCompressionPct: 10, gasketMaxCompressionPct: 30,
    },
    chainRows: [
      { id: 'a', partCode: 'H1', description: 'Housing depth', nominalDim: 10, dimTolerance: 0.1 },
      { id: 'b', partCode: 'C1', description: 'Cover boss', nominalDim: 8.4, dimTolerance: 0.05, direction: -1 },
      { id: 'c', itemType: 'shaft-hole', partCode: 'D', shaftPartCode: 'd', holeNominal: 3.4, holeTolerance: 0.05 },
    ],
  },
  { id: 'c2', header: { interfaceId: '2', calculatedInterface: 'Latch clearance' } },
  { id: 'c3', header: { interfaceId: '3' } },
];

describe('screenshots of the explorer and the results panel', () => {
  it.each([
    ['en-US', 'light'],
    ['en-US', 'dark'],
    ['zh-CN', 'light'],
    ['zh-CN', 'dark'],
  ] as const)('in %s, %s theme', async (locale, theme) => {
    const { page, context, errors } = await openWorkbench(browser, {
      ...storedProject('Pump housing', showcase, { locale }),
      theme,
    });
    await page.setViewportSize({ width: 1280, height: 900 });
    await explorer(page).locator('[data-slot="chain-list-item"]').nth(1).hover();
    await page.screenshot({ path: `${shots}explorer-results-${locale}-${theme}.png` });
    await clickOnHover(explorer(page).locator('[data-slot="explorer-project"]'), locale === 'en-US' ? 'Project Settings' : '项目设置');
    await dialog(page).waitFor();
    await page.screenshot({ path: `${shots}project-settings-${locale}-${theme}.png` });
    await layersSettled(page);
    await page.keyboard.press('Escape');
    await dialog(page).waitFor({ state: 'detached' });
    await results(page).locator('button').first().click();
    await expect.poll(async () => (await panelWidths(page))[2]).toBe(32);
    await page.screenshot({ path: `${shots}results-rail-${locale}-${theme}.png`, clip: { x: 900, y: 0, width: 380, height: 400 } });
    expect(errors).toEqual([]);
    await context.close();
  });
});
