import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { choose, menuItem, menuTrigger, openWorkbench, storedState, waitForWorkbench } from './workbench';

let browser: Browser;
let scratch: string;
beforeAll(async () => {
  browser = await launchBrowser();
  scratch = mkdtempSync(join(tmpdir(), 'quorvel-menus-'));
});
afterAll(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

const entriesOf = (page: Page) =>
  page.locator('[data-slot="menubar-content"]').evaluate((menu) =>
    [...menu.children].map((child) => (child.getAttribute('data-slot') === 'menubar-separator' ? '—' : child.textContent)),
  );

const chainCount = async (page: Page) => ((await storedState(page))?.project as { chains: unknown[] }).chains.length;

describe('the menubar', () => {
  it('lists every entry in order with separators and the two shortcut labels', async () => {
    const { page, context } = await openWorkbench(browser);
    await menuTrigger(page, 'File').click();
    expect(await entriesOf(page)).toEqual([
      'New Project', 'New Tolerance Chain', '—', 'Open…Ctrl+O', '—', 'SaveCtrl+S', 'Save As…', '—',
      'Project Settings…', 'Project Summary…', 'Print Project Report',
    ]);
    await page.keyboard.press('ArrowRight');
    expect(await entriesOf(page)).toEqual([
      'Toggle Sidebar', 'Toggle Bottom Panel', 'Toggle Results Summary', '—', 'Reset Layout', '—', 'Language',
    ]);
    await page.keyboard.press('ArrowRight');
    expect(await entriesOf(page)).toEqual(['User Guide', '—', 'Check for Updates', '—', 'About']);
    await context.close();
  });

  it('Project Summary shows the seed chain; Print Project Report downloads the project report', async () => {
    const { page, context, errors, alerts } = await openWorkbench(browser);
    await choose(page, 'File', 'Project Summary…');
    const dialog = page.locator('[role="dialog"]');
    await dialog.waitFor();
    expect(await dialog.locator('tbody tr').count()).toBe(1);
    expect(await dialog.innerText()).toContain('Total 1 chains · OK 1 · NOK 0 · NA 0');
    await dialog.getByRole('button', { name: 'Close', exact: true }).last().click();
    await dialog.waitFor({ state: 'detached' });
    const download = page.waitForEvent('download');
    await choose(page, 'File', 'Print Project Report');
    expect((await download).suggestedFilename()).toMatch(/_project-tolerance-analysis\.pdf$/);
    expect(alerts).toEqual([]);
    expect(errors).toEqual([]);
    await context.close();
  });

  it('switches to Chinese from the keyboard: menus, tooltips and title at once, and again after a reload', async () => {
    const { page, context } = await openWorkbench(browser);
    await menuTrigger(page, 'View').focus();
    await page.keyboard.press('Enter');
    await page.locator('[data-slot="menubar-content"]').waitFor();
    // Language is the menu's last entry; its submenu opens on the first language.
    await page.keyboard.press('End');
    await page.locator('[data-slot="menubar-sub-trigger"]:focus').waitFor();
    await page.keyboard.press('ArrowRight');
    await page.locator('[data-slot="menubar-sub-content"] [role="menuitem"]:focus').waitFor();
    await page.keyboard.press('ArrowDown');
    await page.locator('[role="menuitem"]:focus', { hasText: 'Chinese' }).waitFor();
    await page.keyboard.press('Enter');
    await expect.poll(() => page.title()).toBe('Quorvel 计算器');
    const titles = () => page.locator('[data-slot="menubar-trigger"]').allTextContents();
    expect(await titles()).toEqual(['文件', '视图', '帮助']);
    await menuTrigger(page, '文件').click();
    expect(await page.locator('[data-slot="menubar-shortcut"]').allTextContents()).toEqual(['Ctrl+O', 'Ctrl+S']);
    await page.keyboard.press('Escape');
    await page.getByRole('button', { name: '切换左侧栏' }).hover();
    expect(await page.locator('[data-slot="tooltip-content"]').first().textContent()).toBe('切换左侧栏');
    expect(await page.getByRole('button', { name: '尺寸链', exact: true }).count()).toBe(1);

    await page.reload();
    await waitForWorkbench(page);
    expect(await titles()).toEqual(['文件', '视图', '帮助']);
    expect(await page.title()).toBe('Quorvel 计算器');
    await choose(page, '视图', '语言', 'English');
    await expect.poll(() => page.title()).toBe('Quorvel Calculator');
    await context.close();
  });

  it('saves on Ctrl+S inside a text field, and on Ctrl+Shift+S, instead of the browser saving the page', async () => {
    const { page, context } = await openWorkbench(browser);
    await page.evaluate(() => {
      const field = document.createElement('input');
      field.id = 'probe';
      document.body.append(field);
      // Registered after the page's own listener, so it sees what that one did.
      window.addEventListener('keydown', (event) => {
        if (event.key.toLowerCase() !== 's') return;
        (window as unknown as { prevented: boolean[] }).prevented ??= [];
        (window as unknown as { prevented: boolean[] }).prevented.push(event.defaultPrevented);
      });
    });
    await page.focus('#probe');
    for (const keys of ['Control+s', 'Control+Shift+S']) {
      const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press(keys)]);
      expect(download.suggestedFilename()).toMatch(/\.quorvel\.json$/);
    }
    expect(await page.evaluate(() => (window as unknown as { prevented: boolean[] }).prevented)).toEqual([true, true]);
    expect(await storedState(page)).toMatchObject({ projectFilePath: expect.stringMatching(/\.quorvel\.json$/) });
    await context.close();
  });

  it('saves as a download, asks before dropping unsaved changes, and opens the file again', async () => {
    const { page, context, alerts } = await openWorkbench(browser);
    const [download] = await Promise.all([page.waitForEvent('download'), choose(page, 'File', 'Save As…')]);
    const saved = join(scratch, download.suggestedFilename());
    await download.saveAs(saved);

    await choose(page, 'File', 'New Tolerance Chain');
    expect(await chainCount(page)).toBe(2);
    const question = page.locator('[data-dialog="discard-changes"]');

    await page.keyboard.press('Control+o');
    await question.waitFor();
    expect(await question.locator('[data-slot="dialog-title"]').textContent()).toBe('Discard unsaved changes?');
    await question.getByRole('button', { name: 'Cancel' }).click();
    await question.waitFor({ state: 'detached' });
    expect(await chainCount(page)).toBe(2);

    await choose(page, 'File', 'Open…');
    const [chooser] = await Promise.all([
      page.waitForEvent('filechooser'),
      question.getByRole('button', { name: 'Discard Changes' }).click(),
    ]);
    await chooser.setFiles(saved);
    await expect.poll(() => chainCount(page)).toBe(1);
    await question.waitFor({ state: 'detached' });

    // Nothing unsaved now: Open goes straight to the picker.
    const [again] = await Promise.all([page.waitForEvent('filechooser'), page.keyboard.press('Control+o')]);
    await again.setFiles([]);
    expect(await question.count()).toBe(0);
    expect(alerts).toEqual([]);
    await context.close();
  });

  it('still asks before dropping unsaved changes after a reload', async () => {
    const { page, context } = await openWorkbench(browser);
    await choose(page, 'File', 'New Tolerance Chain');
    await page.reload();
    await waitForWorkbench(page);
    expect(await chainCount(page)).toBe(2);
    const question = page.locator('[data-dialog="discard-changes"]');
    await page.keyboard.press('Control+o');
    await question.waitFor();
    await question.getByRole('button', { name: 'Cancel' }).click();
    await choose(page, 'File', 'New Project');
    await question.waitFor();
    await question.getByRole('button', { name: 'Discard Changes' }).click();
    await page.locator('#new-project-name').waitFor();
    expect(await chainCount(page)).toBe(2);
    await context.close();
  });

  it.each([
    { name: 'broken.json', text: '{"chains": [', reason: 'Its text is not valid JSON (error at line 1, column 13).' },
    { name: 'list.json', text: '[]', reason: 'It is not a Quorvel project file.' },
    { name: 'empty.json', text: '', reason: 'It is not a Quorvel project file.' },
    { name: 'empty.quorvel.json', text: '{"projectName": "E", "chains": []}', reason: 'The project holds no tolerance chain.' },
  ])('alerts once for $name and keeps the open project', async ({ name, text, reason }) => {
    const { page, context, alerts } = await openWorkbench(browser);
    await choose(page, 'File', 'New Tolerance Chain');
    const file = join(scratch, name);
    writeFileSync(file, text);
    await menuTrigger(page, 'File').click();
    await menuItem(page, 'Open…').click();
    const [chooser] = await Promise.all([
      page.waitForEvent('filechooser'),
      page.getByRole('button', { name: 'Discard Changes' }).click(),
    ]);
    await chooser.setFiles(file);
    await expect.poll(() => alerts).toEqual([`Could not open "${name}": ${reason}`]);
    expect(await chainCount(page)).toBe(2);
    expect(await storedState(page)).toMatchObject({ projectFilePath: null });
    await context.close();
  });
});
