// The window title follows the interface language: the document's title everywhere, and the
// desktop window's own title through the host's window module.
import type { LocaleId } from '../core';
import { isDesktopShell } from '../platform';
import type { StartSignal } from '../model/store/start';

const windowTitles: Readonly<Record<LocaleId, string>> = Object.freeze({
  'zh-CN': 'Quorvel 计算器',
  'en-US': 'Quorvel Calculator',
});

export const titleSyncFailedLog = 'Failed to sync desktop window title:';

/** Sets the document title and, on the desktop, the window title. Never fails. */
export async function syncWindowTitle(locale: LocaleId): Promise<void> {
  const title = windowTitles[locale] ?? windowTitles['en-US'];
  document.title = title;
  if (!isDesktopShell()) return;
  try {
    // Loaded on first use only, so a browser run never loads the host bindings.
    const { setTitle } = await import('../platform/host/window');
    await setTitle(title);
  } catch (error) {
    console.warn(titleSyncFailedLog, error);
  }
}

/** Sets the title for the restored language once the store's start step has finished. */
export function syncTitleAfterHydration(start: StartSignal, currentLocale: () => LocaleId): void {
  start.whenFinished(() => void syncWindowTitle(currentLocale()));
}
