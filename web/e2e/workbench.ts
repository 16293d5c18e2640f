// Helpers for browser tests of the built page's workbench.
import { expect } from 'vitest';
import type { Browser, BrowserContext, FileChooser, Locator, Page } from 'playwright-core';
import { productConfig } from '../src/platform/product-config';
import { pageUrl, watchErrors } from './browser';

export interface Workbench {
  context: BrowserContext;
  page: Page;
  errors: string[];
  /** Alerts the page showed, in order; each is accepted at once. */
  alerts: string[];
}

export interface WorkbenchSetting {
  /** The system language the browser reports. */
  locale?: string;
  /** What the release manifest answers the page's update checks (else the page's own version). */
  release?: unknown;
  /** The window's size at start (else 1280 × 760). */
  viewport?: { width: number; height: number };
}

/** A fresh profile on the workbench; `storage` is written to local storage before the page starts. */
export async function openWorkbench(
  browser: Browser,
  storage: Record<string, string> = {},
  { locale, release, viewport = { width: 1280, height: 760 } }: WorkbenchSetting = {},
): Promise<Workbench> {
  const context = await browser.newContext({
    viewport,
    acceptDownloads: true,
    ...(locale ? { locale } : {}),
  });
  if (release !== undefined)
    await context.route(productConfig.releaseManifestUrl, (route) =>
      route.fulfill({ json: release, headers: { 'Access-Control-Allow-Origin': '*' } }),
    );
  const page = await context.newPage();
  const errors = watchErrors(page);
  const alerts: string[] = [];
  page.on('dialog', (dialog) => {
    alerts.push(dialog.message());
    void dialog.accept();
  });
  if (Object.keys(storage).length > 0) {
    // Only on the first load, so that a reload sees what the page itself stored.
    await page.addInitScript((entries) => {
      if (sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, storage);
  }
  await page.goto(pageUrl());
  await waitForWorkbench(page);
  return { context, page, errors, alerts };
}

export async function waitForWorkbench(page: Page): Promise<void> {
  await page.locator('[data-slot="app-layout"]').waitFor({ timeout: 20_000 });
}

/** Runs `test` in a fresh workbench and expects no page error; the context is closed either way. */
export async function withWorkbench(
  browser: Browser,
  test: (bench: Workbench) => Promise<void>,
  setting: WorkbenchSetting = {},
): Promise<void> {
  const bench = await openWorkbench(browser, {}, setting);
  // A step that cannot happen fails with its locator rather than at the test's time limit.
  bench.page.setDefaultTimeout(10_000);
  try {
    await test(bench);
    expect(bench.errors).toEqual([]);
  } finally {
    await bench.context.close();
  }
}

/** Widths in pixels of the explorer, workspace and preview panels. */
export function panelWidths(page: Page): Promise<number[]> {
  return page.evaluate(() =>
    ['explorer', 'workspace', 'preview'].map((id) => Math.round(document.getElementById(id)!.getBoundingClientRect().width)),
  );
}

/** The persisted part of the store as the page writes it when it is left. */
export function storedState(page: Page): Promise<Record<string, unknown> | undefined> {
  return page.evaluate(() => {
    // The page holds its writes while edits follow each other, and writes them when it is left.
    window.dispatchEvent(new Event('pagehide'));
    const text = localStorage.getItem('quorvel-app');
    return text ? (JSON.parse(text) as { state: Record<string, unknown> }).state : undefined;
  });
}

export function menuTrigger(page: Page, name: string) {
  return page.locator('[data-slot="menubar-trigger"]', { hasText: name });
}

export function menuItem(page: Page, name: string | RegExp) {
  return page.getByRole('menuitem', { name });
}

/** Types like a person, one keystroke at a time after clearing the field, then leaves it with Tab. */
export async function typeAndLeave(field: Locator, text: string): Promise<void> {
  await field.fill('');
  await field.pressSequentially(text);
  await field.press('Tab');
}

/**
 * Presses a key of a keyboard drag and waits for the screen reader's announcement of it, as a
 * user waits to see the row move. A picked-up row takes the arrows from a listener that the drag
 * library adds in a timer of its own; a timer set after the announcement runs after that one, so
 * the next key finds it listening rather than being lost.
 */
export async function pressAndAwaitAnnouncement(page: Page, key: string): Promise<void> {
  const announced = () => page.locator('[aria-live]').allTextContents();
  const before = await announced();
  await page.keyboard.press(key);
  await expect.poll(announced).not.toEqual(before);
  await page.evaluate(() => new Promise((done) => setTimeout(done)));
  await dragSettled(page);
}

/** Opens a top-level menu with the mouse and chooses an entry. */
export async function choose(page: Page, menu: string, ...entries: string[]): Promise<void> {
  await menuTrigger(page, menu).click();
  for (const entry of entries) await menuItem(page, entry).click();
}

/**
 * The file choosers a page opens, in order. Playwright intercepts choosers only while someone
 * listens, and turning that on races a chooser that a key press opens at once: a chooser that
 * opens first is cancelled by the headless browser and never reported. Listening from the start,
 * for the page's whole life, leaves no such gap.
 */
export function watchFileChoosers(page: Page): { next(): Promise<FileChooser> } {
  const shown: FileChooser[] = [];
  const waiting: ((chooser: FileChooser) => void)[] = [];
  page.on('filechooser', (chooser) => {
    const take = waiting.shift();
    if (take) take(chooser);
    else shown.push(chooser);
  });
  return {
    /** The next chooser; fails after 30 s without one, as Playwright's own wait would. */
    next() {
      const chooser = shown.shift();
      if (chooser) return Promise.resolve(chooser);
      return new Promise((resolve, reject) => {
        const timer = setTimeout(() => {
          waiting.splice(waiting.indexOf(take), 1);
          reject(new Error('no file chooser opened within 30 s'));
        }, 30_000);
        const take = (opened: FileChooser) => {
          clearTimeout(timer);
          resolve(opened);
        };
        waiting.push(take);
      });
    },
  };
}

/**
 * Waits until no dialog, menu or other floating layer is animating in or out, and the page is
 * idle. A layer takes Escape only from a render that follows the one that shows it and moves the
 * focus into it (and the layer below a closed one only after it has gone): a key pressed at once,
 * faster than any person, would find the layer before still in charge. The renders are tasks of
 * the page, so they have run once the page is idle.
 */
export async function layersSettled(page: Page): Promise<void> {
  const layers = '[role="dialog"], [role="alertdialog"], [role="menu"], [data-slot="dialog-overlay"], [data-radix-popper-content-wrapper]';
  await expect
    .poll(() =>
      page.evaluate(
        (selector) =>
          document.getAnimations().filter((animation) => {
            const target = (animation.effect as KeyframeEffect | null)?.target;
            return animation.playState !== 'finished' && target instanceof Element && target.closest(selector) !== null;
          }).length,
        layers,
      ),
    )
    .toBe(0);
  // Bounded: on a machine kept busy a page may go long without an idle moment.
  await page.evaluate(() => new Promise<void>((resolve) => requestIdleCallback(() => resolve(), { timeout: 2_000 })));
}

/**
 * Waits until a row drag's pick-up or move has been followed through: a picked-up row moves once
 * the drag has measured the rows, in renders of its own after the one that announces the pick-up,
 * and a key pressed before that, faster than any person, finds no row to move over. Two frames
 * drawn and the page idle, as in `layersSettled`.
 */
export async function dragSettled(page: Page): Promise<void> {
  await page.evaluate(
    () =>
      new Promise<void>((resolve) =>
        requestAnimationFrame(() => requestAnimationFrame(() => requestIdleCallback(() => resolve(), { timeout: 2_000 }))),
      ),
  );
}
