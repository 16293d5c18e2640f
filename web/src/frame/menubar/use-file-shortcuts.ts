import { useEffect } from 'react';

export interface FileShortcuts {
  save(): void;
  open(): void;
}

/**
 * Ctrl+S and Ctrl+O (Cmd on macOS) on one window listener, also inside text fields and dialogs;
 * the browser's own save and open dialogs never appear. Shift and Alt are not looked at.
 */
export function useFileShortcuts({ save, open }: FileShortcuts): void {
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (!event.ctrlKey && !event.metaKey) return;
      const key = event.key.toLowerCase();
      if (key !== 's' && key !== 'o') return;
      event.preventDefault();
      (key === 's' ? save : open)();
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [save, open]);
}
