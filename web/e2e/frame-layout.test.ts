import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { choose, openWorkbench, panelWidths, storedState, waitForWorkbench } from './workbench';

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

const toolbarButton = (page: Page, name: string) =>
  page.locator('[data-slot="layout-toolbar"]').getByRole('button', { name, exact: true });

/** Widths settle after the group's size notifications. */
async function settled(page: Page): Promise<number[]> {
  await page.waitForTimeout(150);
  return panelWidths(page);
}

async function dragSeparator(page: Page, index: number, toX: number): Promise<void> {
  // The workbench's own separators, not the workspace's split between the table and the diagram.
  const separators = page.locator('[data-separator]:not([data-testid="workspace"] [data-separator])');
  const box = (await separators.nth(index).boundingBox())!;
  await page.mouse.move(box.x + box.width / 2, box.y + 200);
  await page.mouse.down();
  await page.mouse.move(toX, box.y + 200, { steps: 12 });
  await page.mouse.up();
}

describe('the workbench layout', () => {
  it('toggles the panels from the toolbar and the View menu, pressed state following', async () => {
    const { page, context, errors } = await openWorkbench(browser);
    const [explorer, , preview] = await settled(page);
    // 22 % and 20 % of the group beside the 48 px activity bar.
    expect(explorer).toBeCloseTo((1280 - 48 - 2) * 0.22, -1);
    expect(preview).toBeCloseTo((1280 - 48 - 2) * 0.2, -1);

    const sidebar = toolbarButton(page, 'Toggle Left Sidebar');
    expect(await sidebar.getAttribute('aria-pressed')).toBe('true');
    await sidebar.click();
    expect((await settled(page))[0]).toBe(0);
    expect(await sidebar.getAttribute('aria-pressed')).toBe('false');
    await choose(page, 'View', 'Toggle Sidebar');
    expect((await settled(page))[0]).toBe(explorer);

    await toolbarButton(page, 'Toggle Results Summary').click();
    expect((await settled(page))[2]).toBe(32);
    await choose(page, 'View', 'Toggle Results Summary');
    expect((await settled(page))[2]).toBeGreaterThanOrEqual(220);

    const bottom = toolbarButton(page, 'Toggle Bottom Panel');
    await bottom.click();
    expect(await bottom.getAttribute('aria-pressed')).toBe('false');
    await choose(page, 'View', 'Toggle Bottom Panel');
    expect(await bottom.getAttribute('aria-pressed')).toBe('true');
    expect(await storedState(page)).toMatchObject({ sidebarVisible: true, previewOpen: true, bottomPanelOpen: true });
    expect(errors).toEqual([]);
    await context.close();
  });

  it('follows drags: the explorer shut hides the sidebar, the preview to its rail closes the results', async () => {
    const { page, context } = await openWorkbench(browser);
    await dragSeparator(page, 0, 30);
    expect((await settled(page))[0]).toBe(0);
    expect(await storedState(page)).toMatchObject({ sidebarVisible: false });
    await dragSeparator(page, 0, 330);
    expect((await settled(page))[0]).toBeGreaterThanOrEqual(200);
    expect(await storedState(page)).toMatchObject({ sidebarVisible: true });

    await dragSeparator(page, 1, 1275);
    expect((await settled(page))[2]).toBe(32);
    expect(await storedState(page)).toMatchObject({ previewOpen: false });
    expect(await toolbarButton(page, 'Toggle Results Summary').getAttribute('aria-pressed')).toBe('false');
    await context.close();
  });

  it('enters help with both side panels gone and leaves it with the remembered flags', async () => {
    const { page, context } = await openWorkbench(browser);
    await toolbarButton(page, 'Toggle Results Summary').click();
    await page.getByRole('button', { name: 'Help', exact: true }).click();
    expect(await settled(page)).toEqual([0, 1280 - 48, 0]);
    expect(await page.locator('[data-separator]:visible').count()).toBe(0);
    expect(await page.locator('[data-slot="layout-toolbar"] button').count()).toBe(1);

    // Toggling in help changes the flag only; the panels stay shut.
    await choose(page, 'View', 'Toggle Sidebar');
    expect((await settled(page))[0]).toBe(0);

    await page.getByRole('button', { name: 'Tolerance Chains', exact: true }).click();
    const [explorer, , preview] = await settled(page);
    expect(explorer).toBeGreaterThanOrEqual(200);
    expect(preview).toBe(32);
    expect(await storedState(page)).toMatchObject({ activeView: 'explorer', sidebarVisible: true, previewOpen: false });

    // A second click on the active explorer hides the sidebar.
    await page.getByRole('button', { name: 'Tolerance Chains', exact: true }).click();
    expect((await settled(page))[0]).toBe(0);

    await choose(page, 'Help', 'User Guide');
    expect(await storedState(page)).toMatchObject({ activeView: 'help', activeHelpTopic: 'user-guide' });
    await context.close();
  });

  it('gives a growing window to the workspace, not the widths its minimums forced, and keeps a drag', async () => {
    const { page, context } = await openWorkbench(browser, {}, { viewport: { width: 800, height: 600 } });
    const shares = async () => {
      const widths = await settled(page);
      const total = widths.reduce((sum, width) => sum + width, 0);
      return widths.map((width) => Math.round((width / total) * 100));
    };
    // 800 px forces both side panels to their minimums.
    expect(await settled(page)).toEqual([200, 330, 220]);
    await page.setViewportSize({ width: 1400, height: 900 });
    expect(await shares()).toEqual([22, 58, 20]);
    await page.setViewportSize({ width: 800, height: 600 });
    await page.setViewportSize({ width: 1400, height: 900 });
    expect(await shares()).toEqual([22, 58, 20]);

    // The user's own width stays while the window changes, the workspace taking the difference.
    await dragSeparator(page, 0, 48 + 400);
    const dragged = (await settled(page))[0]!;
    expect(dragged).toBeGreaterThan(390);
    for (const size of [{ width: 1100, height: 800 }, { width: 1400, height: 900 }]) {
      await page.setViewportSize(size);
      expect((await settled(page))[0]).toBe(dragged);
    }
    await choose(page, 'View', 'Reset Layout');
    expect(await shares()).toEqual([22, 58, 20]);
    await context.close();
  });

  it('resets to 22/58/20 from help and after drags, and keeps the layout over a reload', async () => {
    const { page, context } = await openWorkbench(browser);
    const defaults = await settled(page);
    await dragSeparator(page, 0, 500);
    await toolbarButton(page, 'Toggle Bottom Panel').click();
    await page.getByRole('button', { name: 'Help', exact: true }).click();
    await toolbarButton(page, 'Reset Layout').click();
    expect(await settled(page)).toEqual(defaults);
    expect(await storedState(page)).toMatchObject({ activeView: 'explorer', sidebarVisible: true, previewOpen: true, bottomPanelOpen: true });

    await toolbarButton(page, 'Toggle Results Summary').click();
    await toolbarButton(page, 'Toggle Left Sidebar').click();
    await page.reload();
    await waitForWorkbench(page);
    const [explorer, , preview] = await settled(page);
    expect([explorer, preview]).toEqual([0, 32]);
    expect(await toolbarButton(page, 'Toggle Left Sidebar').getAttribute('aria-pressed')).toBe('false');
    await choose(page, 'View', 'Reset Layout');
    expect(await settled(page)).toEqual(defaults);
    await context.close();
  });
});
