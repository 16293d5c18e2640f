import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser, watchErrors } from './browser';
import { startDevServer } from './dev-server';

let browser: Browser;
let server: Awaited<ReturnType<typeof startDevServer>>;
let scratch: string;
beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), startDevServer()]);
  scratch = mkdtempSync(join(tmpdir(), 'quorvel-e2e-'));
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

async function openTestPage(): Promise<{ page: Page; errors: string[] }> {
  const page = await browser.newPage({ acceptDownloads: true });
  const errors = watchErrors(page);
  await page.goto(server.url('e2e/pages/project-file.html'));
  await page.locator('body[data-ready]').waitFor({ state: 'attached', timeout: 30_000 });
  return { page, errors };
}

describe('browser file helpers', () => {
  it('downloads a text under its name and picks it up again unchanged', async () => {
    const { page, errors } = await openTestPage();
    const text = '{\n  "projectName": "齿轮箱 / Gearbox"\n}';
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.evaluate((t) => window.projectFileTest!.downloadTextFile('gearbox.quorvel.json', t), text),
    ]);
    expect(download.suggestedFilename()).toBe('gearbox.quorvel.json');
    const saved = join(scratch, 'gearbox.quorvel.json');
    await download.saveAs(saved);
    expect(readFileSync(saved, 'utf8')).toBe(text);

    const chooserShown = page.waitForEvent('filechooser');
    const picking = page.evaluate(() => window.projectFileTest!.pickTextFile());
    const chooser = await chooserShown;
    expect(await chooser.element().getAttribute('accept')).toBe('.json,application/json');
    await chooser.setFiles(saved);
    expect(await picking).toBe(text);
    expect(await page.locator('input, a').count()).toBe(0);
    expect(errors).toEqual([]);
  });
});

describe('project file in a plain browser', () => {
  async function download(page: Page, run: () => Promise<unknown>) {
    const [file, outcome] = await Promise.all([page.waitForEvent('download'), run()]);
    const saved = join(scratch, file.suggestedFilename());
    await file.saveAs(saved);
    return { name: file.suggestedFilename(), saved, outcome };
  }

  async function pick(page: Page, file: string) {
    const chooserShown = page.waitForEvent('filechooser');
    const opening = page.evaluate(() => window.projectFileTest!.open());
    await (await chooserShown).setFiles(file);
    return opening;
  }

  it('saves a project as a download that opens again as the same project', async () => {
    const { page, errors } = await openTestPage();
    const original = await page.evaluate(() => window.projectFileTest!.newProject('齿轮箱 Gearbox'));
    const { name, saved, outcome } = await download(page, () =>
      page.evaluate(() => window.projectFileTest!.saveProjectFileAs()),
    );
    expect(name).toBe('齿轮箱 Gearbox.quorvel.json');
    expect(outcome).toEqual({ status: 'saved', path: name });
    const written = readFileSync(saved, 'utf8');
    expect(written.startsWith('{\n  "')).toBe(true);

    const opened = await pick(page, saved);
    expect(opened).toEqual({ project: { project: { ...original, updatedAt: expect.any(String) }, unreadableTexts: [] } });
    expect(errors).toEqual([]);
  });

  it('downloads under the last part of a known path', async () => {
    const { page } = await openTestPage();
    await page.evaluate(() => window.projectFileTest!.newProject('Gearbox'));
    const { name, outcome } = await download(page, () =>
      page.evaluate(() => window.projectFileTest!.saveProjectFile('C:\\work/sub\\renamed.quorvel.json')),
    );
    expect(name).toBe('renamed.quorvel.json');
    expect(outcome).toEqual({ status: 'saved', path: 'renamed.quorvel.json' });
  });

  it.each([
    { name: 'a list', text: '[{"chains": []}]', logged: '无效的项目文件格式' },
    { name: 'chains that are not a list', text: '{"projectName": "x", "chains": {}}', logged: '无效的项目文件格式' },
    { name: 'broken JSON', text: '{"projectName": ', logged: 'the project file is not JSON: unexpected end of the text at line 1, column 17' },
    { name: 'an empty file', text: '', logged: null },
  ])('does not open $name and keeps the current project', async ({ name, text, logged }) => {
    const { page, errors } = await openTestPage();
    const before = await page.evaluate(() => window.projectFileTest!.newProject('Keep me'));
    const file = join(scratch, `${name.replace(/\W+/g, '-')}.json`);
    writeFileSync(file, text);
    expect(await pick(page, file)).toBeNull();
    expect(await page.evaluate(() => window.projectFileTest!.current)).toEqual(before);
    if (logged === null) {
      expect(errors).toEqual([]);
    } else {
      expect(errors).toHaveLength(1);
      expect(errors[0]).toContain('打开项目失败:');
      expect(errors[0]).toContain(logged);
    }
  });
});
