// What a menu is made of: commands, separators and submenus. The menu strip draws them and the
// shortcut listener reads the same records, so an entry's shortcut label and its key come from
// one field.

/** A key pressed together with Ctrl or Cmd (Meta). */
interface Shortcut {
  /** `KeyboardEvent.key`, lower-cased. */
  key: string;
  /** The text beside the menu entry: "Ctrl+" on every platform, also where Cmd works. */
  label: string;
}

export interface Command {
  kind: 'command';
  id: string;
  /** The translation key of the entry's text. */
  labelKey: string;
  shortcut?: Shortcut;
  enabled: boolean;
  /** Runs the command; a promise it returns runs on after the menu has closed. */
  run(): unknown;
}

interface Submenu {
  kind: 'submenu';
  id: string;
  labelKey: string;
  commands: readonly Command[];
}

export interface Separator {
  kind: 'separator';
}

export type MenuEntry = Command | Separator | Submenu;

export interface Menu {
  id: string;
  titleKey: string;
  entries: readonly MenuEntry[];
}

/** Ctrl+`letter`, or Cmd+`letter` on macOS; the label names Ctrl either way. */
export function ctrlOrCmd(letter: string): Shortcut {
  return { key: letter.toLowerCase(), label: `Ctrl+${letter.toUpperCase()}` };
}

export function command(
  id: string,
  labelKey: string,
  run: Command['run'],
  { shortcut, enabled = true }: { shortcut?: Shortcut; enabled?: boolean } = {},
): Command {
  return { kind: 'command', id, labelKey, run, shortcut, enabled };
}

export const separator: Separator = { kind: 'separator' };

export function submenu(id: string, labelKey: string, commands: readonly Command[]): Submenu {
  return { kind: 'submenu', id, labelKey, commands };
}

/** Every command of the menus, submenus included, in menu order. */
export function commandsOf(menus: readonly Menu[]): Command[] {
  return menus.flatMap((menu) =>
    menu.entries.flatMap((entry) => {
      if (entry.kind === 'submenu') return entry.commands;
      return entry.kind === 'command' ? [entry] : [];
    }),
  );
}
