// The menu strip's commands in menu order: each entry's text, shortcut, state and what it runs.
// The strip draws these menus and its key listener is built from them. The theme's "d" key is
// not here: it has no entry, ignores text fields and belongs to the theme controller.
import type { AppState } from '../../model/store';
import { command, ctrlOrCmd, separator, submenu, type Menu } from './command';
import type { FileCommands } from './file-commands';

interface MenubarCommandDeps {
  store: { getState(): AppState };
  file: FileCommands;
  printProjectReport(): Promise<void>;
  /** While a report is being printed its entry is disabled and says so. */
  printing: boolean;
  checkForUpdates(): Promise<void>;
  /** While an update check runs its entry is disabled and says so. */
  checkingForUpdates: boolean;
  openNewProjectDialog(): void;
  openSummaryDialog(): void;
  openAboutDialog(): void;
}

export function menubarCommands(deps: MenubarCommandDeps): Menu[] {
  const { file, printing, checkingForUpdates } = deps;
  const actions = () => deps.store.getState();
  return [
    {
      id: 'file',
      titleKey: 'menu.file',
      entries: [
        command('newProject', 'menu.newProject', () => file.replaceProject(deps.openNewProjectDialog)),
        command('newChain', 'menu.newChain', () => actions().addToleranceChain()),
        separator,
        command('open', 'menu.open', file.open, { shortcut: ctrlOrCmd('O') }),
        separator,
        command('save', 'menu.save', file.save, { shortcut: ctrlOrCmd('S') }),
        command('saveAs', 'menu.saveAs', file.saveAs),
        separator,
        command('projectSettings', 'menu.projectSettings', () => actions().setProjectSettingsOpen(true)),
        command('projectSummary', 'menu.projectSummary', deps.openSummaryDialog),
        command('printProject', printing ? 'menu.printProjectBusy' : 'menu.printProject', deps.printProjectReport, {
          enabled: !printing,
        }),
      ],
    },
    {
      id: 'view',
      titleKey: 'menu.view',
      entries: [
        command('toggleSidebar', 'menu.toggleSidebar', () => actions().toggleSidebar()),
        command('toggleBottomPanel', 'menu.toggleBottomPanel', () => actions().toggleBottomPanel()),
        command('togglePreview', 'menu.togglePreview', () => actions().togglePreview()),
        separator,
        command('resetLayout', 'menu.resetLayout', () => actions().resetLayout()),
        separator,
        submenu('language', 'menu.language', [
          command('localeEnUS', 'locale.enUS', () => actions().setLocale('en-US')),
          command('localeZhCN', 'locale.zhCN', () => actions().setLocale('zh-CN')),
        ]),
      ],
    },
    {
      id: 'help',
      titleKey: 'menu.help',
      entries: [
        command('userGuide', 'menu.userGuide', () => actions().setActiveHelpTopic('user-guide')),
        separator,
        command(
          'checkForUpdates',
          checkingForUpdates ? 'menu.checkingForUpdates' : 'menu.checkForUpdates',
          deps.checkForUpdates,
          { enabled: !checkingForUpdates },
        ),
        separator,
        command('about', 'menu.about', deps.openAboutDialog),
      ],
    },
  ];
}
