import {
  MenubarContent,
  MenubarItem,
  MenubarMenu,
  MenubarSeparator,
  MenubarShortcut,
  MenubarSub,
  MenubarSubContent,
  MenubarSubTrigger,
  MenubarTrigger,
} from '../../ui';
import { useTranslate } from '../../model/use-translate';
import type { Command, Menu, MenuEntry } from './command';

/** The menus of a command table, each entry in the store's language. */
export function MenubarMenus({ menus }: { menus: readonly Menu[] }) {
  const t = useTranslate();
  const itemOf = (command: Command) => (
    <MenubarItem key={command.id} disabled={!command.enabled} onSelect={() => void command.run()}>
      {t(command.labelKey)}
      {command.shortcut && <MenubarShortcut>{command.shortcut.label}</MenubarShortcut>}
    </MenubarItem>
  );
  const entryOf = (entry: MenuEntry, index: number) => {
    if (entry.kind === 'command') return itemOf(entry);
    if (entry.kind === 'separator') return <MenubarSeparator key={`separator-${index}`} />;
    return (
      <MenubarSub key={entry.id}>
        <MenubarSubTrigger>{t(entry.labelKey)}</MenubarSubTrigger>
        <MenubarSubContent>{entry.commands.map(itemOf)}</MenubarSubContent>
      </MenubarSub>
    );
  };
  return menus.map((menu) => (
    <MenubarMenu key={menu.id}>
      <MenubarTrigger>{t(menu.titleKey)}</MenubarTrigger>
      <MenubarContent>{menu.entries.map(entryOf)}</MenubarContent>
    </MenubarMenu>
  ));
}
