import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useAppStore } from '../model/store';
import { installFakeHost } from '../platform/host/fake-bridge';
import { render, type Rendered } from '../test/render';
import { AboutDialog } from './about-dialog';
import { checkForUpdatesFromMenu } from './menu-check';
import { StartupUpdateCheck } from './startup-update-check';
import { updateCacheKey } from './update-cache';
import type { UpdateAvailable } from './update-result';
import { UpdateDialog } from './update-dialog';

const update: UpdateAvailable = {
  status: 'update-available',
  currentVersion: '0.1.0',
  remoteVersion: 'v0.2.0',
  releasedAt: '2026-06-26',
  downloadUrl: 'https://dl.test/quorvel-0.2.0.deb',
  downloadLabel: 'Debian package (x86_64)',
};

let shown: Rendered | undefined;
beforeEach(() => localStorage.clear());
afterEach(() => {
  shown?.unmount();
  shown = undefined;
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

function inLocale(locale: 'en-US' | 'zh-CN') {
  act(() => useAppStore.getState().setLocale(locale));
}

const dialog = () => document.querySelector('[data-slot="dialog-content"]') as HTMLElement | null;
const button = (text: string) =>
  [...document.querySelectorAll('button')].find((b) => b.textContent === text) as HTMLButtonElement;

describe('update dialog', () => {
  it('renders nothing without a result', () => {
    shown = render(<UpdateDialog open result={undefined} onOpenChange={() => undefined} />);
    expect(dialog()).toBeNull();
  });

  it('offers the release, opens its links in new tabs and stays open', () => {
    inLocale('en-US');
    const opened = vi.spyOn(window, 'open').mockReturnValue(null);
    const onOpenChange = vi.fn();
    shown = render(<UpdateDialog open result={update} onOpenChange={onOpenChange} />);
    expect(dialog()!.textContent).toContain('Update available');
    expect(dialog()!.textContent).toContain('You are on 0.1.0. The latest version is v0.2.0.');
    expect(dialog()!.textContent).toContain('Debian package (x86_64)');
    expect(dialog()!.textContent).toMatch(/Released 6\/26\/2026/);

    act(() => button('Download update').click());
    act(() => button('Open download page').click());
    expect(opened.mock.calls).toEqual([
      ['https://dl.test/quorvel-0.2.0.deb', '_blank', 'noopener,noreferrer'],
      ['https://www.quorvel.invalid/quorvel#downloads', '_blank', 'noopener,noreferrer'],
    ]);
    expect(onOpenChange).not.toHaveBeenCalled();
    act(() => button('Cancel').click());
    expect(onOpenChange).toHaveBeenCalledWith(false);
  });

  it('shows nothing when the host refuses the address', async () => {
    inLocale('en-US');
    const host = installFakeHost();
    host.handle('plugin:opener|open_url', () => {
      throw 'Not allowed to open url';
    });
    const unhandled = vi.fn();
    window.addEventListener('unhandledrejection', unhandled);
    try {
      shown = render(<UpdateDialog open result={update} onOpenChange={() => undefined} />);
      await act(async () => button('Download update').click());
      expect(host.calls.map((c) => c.command)).toEqual(['plugin:opener|open_url']);
      expect(unhandled).not.toHaveBeenCalled();
    } finally {
      window.removeEventListener('unhandledrejection', unhandled);
      host.uninstall();
    }
  });
});

describe('about dialog', () => {
  it.each([
    { locale: 'en-US', authors: 'Lena Brandt, Kai Morita, and Ines Valdés', texts: ['About', 'Authors', 'Version', 'Date', 'Download page', 'OK'] },
    { locale: 'zh-CN', authors: 'Lena Brandt、Kai Morita和Ines Valdés', texts: ['关于', '作者', '版本', '日期', '下载页面', '确定'] },
  ] as const)('joins the authors as $locale writes a list', ({ locale, authors, texts }) => {
    inLocale(locale);
    const onOpenChange = vi.fn();
    shown = render(<AboutDialog open onOpenChange={onOpenChange} />);
    const rows = [...dialog()!.querySelectorAll('dl > div')].map((row) => [...row.children].map((c) => c.textContent));
    expect(rows).toEqual([
      [texts[1], authors],
      [texts[2], '0.1.0'],
      [texts[3], '2026-06-26'],
    ]);
    expect(dialog()!.textContent).toContain('Quorvel Calculator');
    for (const text of texts) expect(dialog()!.textContent).toContain(text);
    act(() => button(texts[5]).click());
    expect(onOpenChange).toHaveBeenCalledWith(false);
  });
});

describe('start-up update check', () => {
  const cache = (result: unknown) =>
    localStorage.setItem(updateCacheKey, JSON.stringify({ checkedAt: Date.now(), result }));

  it('offers a cached update and forgets it when closed', async () => {
    inLocale('en-US');
    cache(update);
    shown = render(<StartupUpdateCheck />);
    await act(async () => undefined);
    expect(dialog()!.textContent).toContain('v0.2.0');
    act(() => button('Cancel').click());
    expect(dialog()).toBeNull();
  });

  it('says nothing when up to date or failing', async () => {
    cache({ status: 'up-to-date', currentVersion: '0.1.0', remoteVersion: '0.1.0' });
    shown = render(<StartupUpdateCheck />);
    await act(async () => undefined);
    expect(dialog()).toBeNull();

    shown.unmount();
    localStorage.clear();
    vi.stubGlobal('fetch', vi.fn(async () => Promise.reject(new TypeError('Failed to fetch'))));
    shown = render(<StartupUpdateCheck />);
    await act(async () => undefined);
    expect(dialog()).toBeNull();
  });
});

describe('Help ▸ Check for Updates', () => {
  const answer = (status: number, body: unknown) =>
    vi.stubGlobal('fetch', vi.fn(async () => new Response(JSON.stringify(body), { status })));
  const manifest = (version: string) => ({ version, platforms: [{ name: 'Linux', files: [] }] });

  it.each([
    { name: 'up to date', locale: 'zh-CN', status: 200, body: manifest('0.1.0'), alerted: '当前已是最新版本（0.1.0）。' },
    { name: 'up to date', locale: 'en-US', status: 200, body: manifest('v0.1.0'), alerted: 'You are up to date (v0.1.0).' },
    { name: 'a failure', locale: 'zh-CN', status: 200, body: { version: 1 }, alerted: 'Release manifest has an invalid shape.' },
  ] as const)('alerts $name in $locale', async ({ locale, status, body, alerted }) => {
    inLocale(locale);
    answer(status, body);
    const alertUser = vi.fn();
    expect(await checkForUpdatesFromMenu(alertUser)).toBeUndefined();
    expect(alertUser.mock.calls).toEqual([[alerted]]);
  });

  it('alerts the general failure text for a failure without a message', async () => {
    inLocale('en-US');
    vi.stubGlobal('fetch', vi.fn(async () => Promise.reject(new Error(''))));
    const alertUser = vi.fn();
    await checkForUpdatesFromMenu(alertUser);
    expect(alertUser).toHaveBeenCalledWith('Could not check for updates. Please try again later.');
  });

  it('hands a newer release to the dialog without an alert, also past a fresh cache', async () => {
    localStorage.setItem(
      updateCacheKey,
      JSON.stringify({ checkedAt: Date.now(), result: { status: 'up-to-date', currentVersion: '0.1.0', remoteVersion: '0.1.0' } }),
    );
    answer(200, manifest('0.2.0'));
    const alertUser = vi.fn();
    expect(await checkForUpdatesFromMenu(alertUser)).toMatchObject({ status: 'update-available', remoteVersion: '0.2.0' });
    expect(alertUser).not.toHaveBeenCalled();
  });
});
