import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost, type FakeHost } from '../platform/host/fake-bridge';
import { createStartSignal } from '../model/store/start';
import { syncTitleAfterHydration, syncWindowTitle, titleSyncFailedLog } from './window-title';

describe('syncWindowTitle', () => {
  let host: FakeHost | undefined;
  beforeEach(() => {
    document.title = '';
  });
  afterEach(() => {
    host?.uninstall();
    host = undefined;
    vi.restoreAllMocks();
  });

  it.each([
    { locale: 'zh-CN', title: 'Quorvel 计算器' },
    { locale: 'en-US', title: 'Quorvel Calculator' },
  ] as const)('sets "$title" on the document and the desktop window for $locale', async ({ locale, title }) => {
    host = installFakeHost();
    await syncWindowTitle(locale);
    expect(document.title).toBe(title);
    expect(host.calls).toEqual([{ command: 'plugin:window|set_title', args: { title } }]);
  });

  it('in a browser sets the document title only', async () => {
    await syncWindowTitle('zh-CN');
    expect(document.title).toBe('Quorvel 计算器');
  });

  it('logs a refused window title as a warning and still sets the document title', async () => {
    host = installFakeHost();
    host.handle('plugin:window|set_title', () => {
      throw 'not allowed';
    });
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    await expect(syncWindowTitle('zh-CN')).resolves.toBeUndefined();
    expect(document.title).toBe('Quorvel 计算器');
    expect(warn).toHaveBeenCalledWith(titleSyncFailedLog, 'not allowed');
  });

  it('after hydration uses the language restored by then, also when the start has already finished', async () => {
    const start = createStartSignal();
    let locale: 'en-US' | 'zh-CN' = 'en-US';
    syncTitleAfterHydration(start, () => locale);
    locale = 'zh-CN';
    start.finish();
    await vi.waitFor(() => expect(document.title).toBe('Quorvel 计算器'));
    syncTitleAfterHydration(start, () => 'en-US');
    await vi.waitFor(() => expect(document.title).toBe('Quorvel Calculator'));
  });
});
