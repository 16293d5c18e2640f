import { useMemo, useState } from 'react';
import { useAppStore } from '../../model/store';
import { openProjectFileOutcome } from '../../model/project-file';
import {
  Menubar,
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
import type { UpdateAvailable } from '../../update';
import { AboutDialog } from '../../update/about-dialog';
import { checkForUpdatesFromMenu } from '../../update/menu-check';
import { UpdateDialog } from '../../update/update-dialog';
import { NewProjectDialog } from '../../views/project-dialogs/new-project-dialog';
import { ProjectSettingsDialog } from '../../views/project-dialogs/project-settings-dialog';
import { ProjectSummaryDialog } from '../../views/project-summary/project-summary-dialog';
import { LayoutToolbar } from '../toolbar/layout-toolbar';
import { translateNow, useTranslate } from '../use-translate';
import { DiscardChangesDialog, useDiscardChangesQuestion } from './discard-changes-dialog';
import { createFileCommands } from './file-commands';
import { createPrintCommand, printProjectReportFrom } from './print-command';
import { useFileShortcuts } from './use-file-shortcuts';

// The page's plain modal alert; the desktop host shows it as a native message box.
const alertUser = (message: string) => window.alert(message);

/** The menu strip: File, View and Help on the left, the layout toolbar on the right. */
export function TopMenuBar() {
  const t = useTranslate();
  const projectSettingsOpen = useAppStore((s) => s.projectSettingsOpen);
  const [newProjectOpen, setNewProjectOpen] = useState(false);
  const [summaryOpen, setSummaryOpen] = useState(false);
  const [aboutOpen, setAboutOpen] = useState(false);
  const [update, setUpdate] = useState<{ open: boolean; result: UpdateAvailable | undefined }>({
    open: false,
    result: undefined,
  });
  const [printing, setPrinting] = useState(false);
  const discardQuestion = useDiscardChangesQuestion();

  const commands = useMemo(() => {
    const file = createFileCommands({
      store: useAppStore,
      openProject: openProjectFileOutcome,
      confirmDiscardChanges: discardQuestion.ask,
      alert: alertUser,
      translate: translateNow,
    });
    const printProjectReport = createPrintCommand({
      print: printProjectReportFrom,
      store: useAppStore,
      alert: alertUser,
      onBusyChange: setPrinting,
    });
    const checkForUpdates = async () => {
      const result = await checkForUpdatesFromMenu();
      if (result !== undefined) setUpdate({ open: true, result });
    };
    return { ...file, printProjectReport, checkForUpdates };
  }, [discardQuestion.ask]);

  useFileShortcuts(commands);
  const actions = useAppStore.getState();
  const run = (command: () => Promise<void>) => () => void command();

  return (
    <header
      data-slot="top-menu-bar"
      className="flex h-9 shrink-0 items-center justify-between border-b border-border bg-muted/40 px-2"
    >
      <Menubar className="h-8 border-none bg-transparent p-0 shadow-none">
        <MenubarMenu>
          <MenubarTrigger>{t('menu.file')}</MenubarTrigger>
          <MenubarContent>
            <MenubarItem onSelect={run(() => commands.replaceProject(() => setNewProjectOpen(true)))}>
              {t('menu.newProject')}
            </MenubarItem>
            <MenubarItem onSelect={actions.addToleranceChain}>{t('menu.newChain')}</MenubarItem>
            <MenubarSeparator />
            <MenubarItem onSelect={run(commands.open)}>
              {t('menu.open')}
              <MenubarShortcut>Ctrl+O</MenubarShortcut>
            </MenubarItem>
            <MenubarSeparator />
            <MenubarItem onSelect={run(commands.save)}>
              {t('menu.save')}
              <MenubarShortcut>Ctrl+S</MenubarShortcut>
            </MenubarItem>
            <MenubarItem onSelect={run(commands.saveAs)}>{t('menu.saveAs')}</MenubarItem>
            <MenubarSeparator />
            <MenubarItem onSelect={() => actions.setProjectSettingsOpen(true)}>{t('menu.projectSettings')}</MenubarItem>
            <MenubarItem onSelect={() => setSummaryOpen(true)}>{t('menu.projectSummary')}</MenubarItem>
            <MenubarItem disabled={printing} onSelect={run(commands.printProjectReport)}>
              {printing ? t('menu.printProjectBusy') : t('menu.printProject')}
            </MenubarItem>
          </MenubarContent>
        </MenubarMenu>
        <MenubarMenu>
          <MenubarTrigger>{t('menu.view')}</MenubarTrigger>
          <MenubarContent>
            <MenubarItem onSelect={actions.toggleSidebar}>{t('menu.toggleSidebar')}</MenubarItem>
            <MenubarItem onSelect={actions.toggleBottomPanel}>{t('menu.toggleBottomPanel')}</MenubarItem>
            <MenubarItem onSelect={actions.togglePreview}>{t('menu.togglePreview')}</MenubarItem>
            <MenubarSeparator />
            <MenubarItem onSelect={actions.resetLayout}>{t('menu.resetLayout')}</MenubarItem>
            <MenubarSeparator />
            <MenubarSub>
              <MenubarSubTrigger>{t('menu.language')}</MenubarSubTrigger>
              <MenubarSubContent>
                <MenubarItem onSelect={() => actions.setLocale('en-US')}>{t('locale.enUS')}</MenubarItem>
                <MenubarItem onSelect={() => actions.setLocale('zh-CN')}>{t('locale.zhCN')}</MenubarItem>
              </MenubarSubContent>
            </MenubarSub>
          </MenubarContent>
        </MenubarMenu>
        <MenubarMenu>
          <MenubarTrigger>{t('menu.help')}</MenubarTrigger>
          <MenubarContent>
            <MenubarItem onSelect={() => actions.setActiveHelpTopic('user-guide')}>{t('menu.userGuide')}</MenubarItem>
            <MenubarSeparator />
            <MenubarItem onSelect={run(commands.checkForUpdates)}>{t('menu.checkForUpdates')}</MenubarItem>
            <MenubarSeparator />
            <MenubarItem onSelect={() => setAboutOpen(true)}>{t('menu.about')}</MenubarItem>
          </MenubarContent>
        </MenubarMenu>
      </Menubar>
      <LayoutToolbar />

      <DiscardChangesDialog {...discardQuestion.dialogProps} />
      <NewProjectDialog open={newProjectOpen} onOpenChange={setNewProjectOpen} />
      <ProjectSettingsDialog open={projectSettingsOpen} onOpenChange={actions.setProjectSettingsOpen} />
      <ProjectSummaryDialog open={summaryOpen} onOpenChange={setSummaryOpen} />
      <AboutDialog open={aboutOpen} onOpenChange={setAboutOpen} />
      <UpdateDialog
        open={update.open}
        result={update.result}
        onOpenChange={(open) => setUpdate((current) => ({ ...current, open }))}
      />
    </header>
  );
}
