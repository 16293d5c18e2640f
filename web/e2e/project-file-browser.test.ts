import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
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
