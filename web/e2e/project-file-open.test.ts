// File ▸ Open of files written by other tools or by hand, in the built page: whatever a file
// holds, the page stays, the open project stays until the new one is kept, and an alert says
// why a file was not opened.
import { closeSync, mkdtempSync, openSync, rmSync, writeFileSync, ftruncateSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { choose, openWorkbench, storedState, watchFileChoosers } from './workbench';

let browser: Browser;
let scratch: string;
beforeAll(async () => {
  browser = await launchBrowser();
  scratch = mkdtempSync(join(tmpdir(), 'quorvel-open-'));
});
afterAll(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

interface StoredProject {
  projectName: unknown;
  chains: { id: unknown; chainRows: unknown[] }[];
}
const storedProject = async (page: Page) => (await storedState(page))?.project as StoredProject;

/**
 * A workbench whose project has unsaved changes: two chains, as the store has kept them; its
 * `openFile` opens a file through File ▸ Open, dropping the unsaved changes when asked.
 */
async function editedWorkbench() {
  const bench = await openWorkbench(browser);
  const choosers = watchFileChoosers(bench.page);
  await choose(bench.page, 'File', 'New Tolerance Chain');
  expect((await storedProject(bench.page)).chains).toHaveLength(2);
  const openFile = async (file: string) => {
    await bench.page.keyboard.press('Control+o');
    await bench.page.getByRole('button', { name: 'Discard Changes' }).click();
    await (await choosers.next()).setFiles(file);
  };
  return { ...bench, openFile };
}

// Fields of every wrong type: each is read to its own type before anything is stored or shown.
const handMade = {
  projectName: 42,
  createdAt: ['2020'],
  chains: [
    {
      id: { value: 'c' },
      header: { interfaceId: 7, calculatedInterface: true, axis: null, notes: ['a'], date: 20200101 },
      specification: { lowerLimit: '-1e1', upperLimit: '0x10', targetCpk: '12.5', objectiveType: 5 },
      chainRows: [
        { id: ['r'], no: '1', partCode: 12, nominalDim: '12.5', dimTolerance: '0.5', cp: '2', direction: 5 },
        { id: 7, itemType: 'shaft-hole', holeNominal: '3.4', shaftNominal: 3, holeShaftTolerance: '0.2', shaftHoleAlign: [] },
      ],
    },
  ],
};

describe('opening a hand-made project file', () => {
  it('reads every field to its type: the page stays and shows one value everywhere', async () => {
    const { page, context, errors, alerts, openFile } = await editedWorkbench();
    const file = join(scratch, 'hand-made.json');
    writeFileSync(file, JSON.stringify(handMade));
    await openFile(file);
    await expect.poll(async () => (await storedProject(page)).projectName).toBe('42');

    const nominal = page.locator('tbody[data-index="0"] [aria-label="Nominal dimension"]');
    await expect.poll(() => nominal.inputValue()).toBe('12.5');
    expect(await page.locator('tbody[data-index="0"] [aria-label="Dimension tolerance ±"]').inputValue()).toBe('0.5');
    // The results panel reads the same rows: the nominal gap of 12.5 − 3.4/2 + 3/2 … in its list.
    const results = await page.locator('[data-slot="app-layout"]').innerText();
    expect(results).toContain('12.5000');
    const stored = await storedProject(page);
    expect(stored.chains).toHaveLength(1);
    expect(stored.chains[0]!.chainRows).toMatchObject([
      { no: 1, partCode: '12', nominalDim: 12.5, dimTolerance: 0.5, cp: 2, direction: 1 },
      { id: '7', holeNominal: 3.4, holeTolerance: 0.1, shaftTolerance: 0, shaftHoleAlign: 'right' },
    ]);
    expect(typeof stored.chains[0]!.id).toBe('string');
    expect(await page.locator('[data-slot="app-layout"]').count()).toBe(1);
    expect(alerts).toEqual([]);
    expect(errors).toEqual([]);
    await context.close();
  });

  it.each([
    { name: 'broken.json', text: '{\n  "chains": [\n    {}\n  ]\n  "x": 1\n}', reason: 'Its text is not valid JSON (error at line 5, column 3).' },
    { name: 'chains.json', text: '{"chains": [{}, 5]}', reason: 'Chain 2 in it is not a JSON object.' },
    { name: 'rows.json', text: '{"chains": [{"chainRows": [{}, []]}]}', reason: 'Row 2 of chain 1 in it is not a JSON object.' },
  ])('keeps the open project stored and says why $name is not opened', async ({ name, text, reason }) => {
    const { page, context, errors, alerts, openFile } = await editedWorkbench();
    const file = join(scratch, name);
    writeFileSync(file, text);
    await openFile(file);
    await expect.poll(() => alerts).toEqual([`Could not open "${name}": ${reason}`]);
    expect((await storedProject(page)).chains).toHaveLength(2);
    expect(errors.filter((error) => !error.includes('打开项目失败:'))).toEqual([]);
    await context.close();
  });

  it('refuses a file larger than a project file may be without reading it', async () => {
    const { page, context, alerts, openFile } = await editedWorkbench();
    const file = join(scratch, 'huge.quorvel.json');
    const fd = openSync(file, 'w');
    ftruncateSync(fd, 128 * 2 ** 20 + 1); // sparse: costs no disk space
    closeSync(fd);
    await openFile(file);
    await expect
      .poll(() => alerts)
      .toEqual(['Could not open "huge.quorvel.json": It is larger than 128 MiB, the most a project file may hold.']);
    expect((await storedProject(page)).chains).toHaveLength(2);
    await context.close();
  });
});
