import { useEffect } from 'react';
import { commandsOf, type Command, type Menu } from './command';

/**
 * A key listener for the commands' shortcuts: Ctrl or Cmd with the shortcut's key, also inside
 * text fields and dialogs; Shift, Alt and auto-repeat are not looked at. A matched key never
 * reaches the browser (its own save and open dialogs never appear), and a disabled command
 * does not run.
 */
export function shortcutListener(commands: readonly Command[]): (event: KeyboardEvent) => void {
  return (event) => {
    if (!event.ctrlKey && !event.metaKey) return;
    const key = event.key.toLowerCase();
    const matched = commands.find((candidate) => candidate.shortcut?.key === key);
    if (!matched) return;
    event.preventDefault();
    if (matched.enabled) void matched.run();
  };
}

/** One window listener for the menus' shortcuts, replaced whenever the menus change. */
export function useCommandShortcuts(menus: readonly Menu[]): void {
  useEffect(() => {
    const onKeyDown = shortcutListener(commandsOf(menus));
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [menus]);
}
