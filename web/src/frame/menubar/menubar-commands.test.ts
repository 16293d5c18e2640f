import { describe, expect, it, vi } from 'vitest';
import type { AppState } from '../../model/store';
import { command, commandsOf, ctrlOrCmd, type Command } from './command';
import type { FileCommands } from './file-commands';
import { menubarCommands } from './menubar-commands';
import { shortcutListener } from './use-command-shortcuts';

function setUp({ printing = false, checkingForUpdates = false } = {}) {
  const file = {
    open: vi.fn(async () => {}),
    save: vi.fn(async () => ({ status: 'cancelled' as const })),
    saveAs: vi.fn(async () => {}),
    replaceProject: vi.fn(async () => {}),
  } satisfies FileCommands;
  const menus = menubarCommands({
    store: { getState: () => ({}) as AppState },
    file,
    printProjectReport: vi.fn(async () => {}),
    printing,
    checkForUpdates: vi.fn(async () => {}),
    checkingForUpdates,
    openNewProjectDialog: vi.fn(),
    openSummaryDialog: vi.fn(),
    openAboutDialog: vi.fn(),
  });
  return { file, commands: commandsOf(menus) };
}

function press(listener: (event: KeyboardEvent) => void, init: KeyboardEventInit): KeyboardEvent {
  const event = new KeyboardEvent('keydown', { cancelable: true, ...init });
  listener(event);
  return event;
}

/** The key press a shown label names: "Ctrl+S" is Ctrl with "s", or Cmd with "s" on macOS. */
function pressesOf(label: string): KeyboardEventInit[] {
  expect(label).toMatch(/^Ctrl\+[A-Z]$/);
  const letter = label.slice('Ctrl+'.length);
  return [
    { key: letter.toLowerCase(), ctrlKey: true },
    { key: letter, metaKey: true, shiftKey: true },
  ];
}

describe('the shortcuts of the menus', () => {
  it('the key each label names runs that entry, and no other', () => {
    const { commands } = setUp();
    const withShortcut = commands.filter((entry) => entry.shortcut);
    expect(withShortcut.map((entry) => entry.shortcut?.label)).toEqual(['Ctrl+O', 'Ctrl+S']);
    const runs = new Map(commands.map((entry) => [entry, vi.spyOn(entry, 'run')]));
    const listener = shortcutListener(commands);
    for (const entry of withShortcut) {
      for (const init of pressesOf(entry.shortcut!.label)) {
        runs.forEach((run) => run.mockClear());
        expect(press(listener, init).defaultPrevented, entry.id).toBe(true);
        for (const [other, run] of runs) {
          expect(run, `${JSON.stringify(init)} ran ${other.id}`).toHaveBeenCalledTimes(other === entry ? 1 : 0);
        }
      }
    }
  });

  it.each([
    { name: 'Ctrl+S', keys: { key: 's', ctrlKey: true }, flow: 'save' },
    { name: 'Ctrl+Shift+S', keys: { key: 'S', ctrlKey: true, shiftKey: true }, flow: 'save' },
    { name: 'a held Cmd+Alt+S', keys: { key: 's', metaKey: true, altKey: true, repeat: true }, flow: 'save' },
    { name: 'Ctrl+O', keys: { key: 'o', ctrlKey: true }, flow: 'open' },
    { name: 'Cmd+O', keys: { key: 'O', metaKey: true }, flow: 'open' },
  ] as const)('$name runs $flow only', ({ keys, flow }) => {
    const { file, commands } = setUp();
    expect(press(shortcutListener(commands), keys).defaultPrevented).toBe(true);
    expect(file[flow]).toHaveBeenCalledTimes(1);
    const others = (['open', 'save', 'saveAs', 'replaceProject'] as const).filter((name) => name !== flow);
    for (const name of others) expect(file[name]).not.toHaveBeenCalled();
  });

  it('leaves every other key to the browser', () => {
    const { commands } = setUp();
    const runs = commands.map((entry) => vi.spyOn(entry, 'run'));
    const listener = shortcutListener(commands);
    const claimed = new Set(commands.flatMap((entry) => (entry.shortcut ? [entry.shortcut.key] : [])));
    const letters = [...'abcdefghijklmnopqrstuvwxyz'];
    for (const letter of letters.filter((l) => !claimed.has(l))) {
      expect(press(listener, { key: letter, ctrlKey: true }).defaultPrevented, `Ctrl+${letter}`).toBe(false);
    }
    for (const letter of claimed) {
      expect(press(listener, { key: letter }).defaultPrevented, letter).toBe(false);
      expect(press(listener, { key: letter, altKey: true, shiftKey: true }).defaultPrevented, letter).toBe(false);
    }
    for (const run of runs) expect(run).not.toHaveBeenCalled();
  });

  it('a disabled entry keeps its key from the browser but does not run', () => {
    const run = vi.fn();
    const entries: Command[] = [command('stub', 'menu.save', run, { shortcut: ctrlOrCmd('S'), enabled: false })];
    expect(press(shortcutListener(entries), { key: 's', ctrlKey: true }).defaultPrevented).toBe(true);
    expect(run).not.toHaveBeenCalled();
  });
});

describe('commands that say they are busy', () => {
  it.each([
    { id: 'printProject', busy: { printing: false }, labelKey: 'menu.printProject', enabled: true },
    { id: 'printProject', busy: { printing: true }, labelKey: 'menu.printProjectBusy', enabled: false },
    { id: 'checkForUpdates', busy: { checkingForUpdates: false }, labelKey: 'menu.checkForUpdates', enabled: true },
    { id: 'checkForUpdates', busy: { checkingForUpdates: true }, labelKey: 'menu.checkingForUpdates', enabled: false },
  ])('$id while $busy reads $labelKey', ({ id, busy, labelKey, enabled }) => {
    const entry = setUp(busy).commands.find((candidate) => candidate.id === id);
    expect(entry).toMatchObject({ labelKey, enabled });
  });
});
