import { LoaderCircleIcon } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useAppStore } from '../../model/store';
import { openProjectFileOutcome } from '../../model/project-file';
import { Menubar } from '../../ui';
import type { UpdateAvailable } from '../../update';
import { AboutDialog } from '../../update/about-dialog';
import { checkForUpdatesFromMenu } from '../../update/menu-check';
import { UpdateDialog } from '../../update/update-dialog';
import { NewProjectDialog } from '../../views/project-dialogs/new-project-dialog';
import { ProjectSettingsDialog } from '../../views/project-dialogs/project-settings-dialog';
import { ProjectSummaryDialog } from '../../views/project-summary/project-summary-dialog';
import { LayoutToolbar } from '../toolbar/layout-toolbar';
import { translateNow, useTranslate } from '../use-translate';
import { CloseQuestionDialog, type CloseAnswer } from '../closing/close-question-dialog';
import { useCloseGuard } from '../closing/use-close-guard';
import { DiscardChangesDialog, useDiscardChangesQuestion } from './discard-changes-dialog';
import { createFileCommands } from './file-commands';
import { menubarCommands } from './menubar-commands';
import { MenubarMenus } from './menubar-menus';
import { oneAtATime } from './one-at-a-time';
import { createPrintCommand, printProjectReportFrom } from './print-command';
import { useCommandShortcuts } from './use-command-shortcuts';
import { useQuestion } from './use-question';

// The page's plain modal alert; the desktop host shows it as a native message box.
const alertUser = (message: string) => window.alert(message);

/** The menu strip: File, View and Help on the left, the layout toolbar on the right. */
export function TopMenuBar() {
  const projectSettingsOpen = useAppStore((s) => s.projectSettingsOpen);
  const [newProjectOpen, setNewProjectOpen] = useState(false);
  const [summaryOpen, setSummaryOpen] = useState(false);
  const [aboutOpen, setAboutOpen] = useState(false);
  const [update, setUpdate] = useState<{ open: boolean; result: UpdateAvailable | undefined }>({
    open: false,
    result: undefined,
  });
  const [printing, setPrinting] = useState(false);
  const [checkingForUpdates, setCheckingForUpdates] = useState(false);
  const t = useTranslate();
  const discardQuestion = useDiscardChangesQuestion();
  const closeQuestion = useQuestion<CloseAnswer>('cancel');

  const flows = useMemo(() => {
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
    // A check can wait on a slow network for as long as its deadline: the strip says it is running.
    const checkForUpdates = oneAtATime(async () => {
      const result = await checkForUpdatesFromMenu();
      if (result !== undefined) setUpdate({ open: true, result });
    }, setCheckingForUpdates);
    return { file, printProjectReport, checkForUpdates };
  }, [discardQuestion.ask]);

  const menus = useMemo(
    () =>
      menubarCommands({
        ...flows,
        store: useAppStore,
        printing,
        checkingForUpdates,
        openNewProjectDialog: () => setNewProjectOpen(true),
        openSummaryDialog: () => setSummaryOpen(true),
        openAboutDialog: () => setAboutOpen(true),
      }),
    [flows, printing, checkingForUpdates],
  );
  useCommandShortcuts(menus);
  useCloseGuard(closeQuestion.ask, flows.file.save);
  const { setProjectSettingsOpen } = useAppStore.getState();

  return (
    <header
      data-slot="top-menu-bar"
      className="flex h-9 shrink-0 items-center justify-between border-b border-border bg-muted/40 px-2"
    >
      <Menubar className="h-8 border-none bg-transparent p-0 shadow-none">
        <MenubarMenus menus={menus} />
      </Menubar>
      <span role="status" data-slot="menubar-status" className="ml-3 flex min-w-0 flex-1 items-center gap-1.5 text-xs text-muted-foreground">
        {checkingForUpdates && (
          <>
            <LoaderCircleIcon aria-hidden="true" className="size-3.5 shrink-0 animate-spin" />
            <span className="truncate">{t('menu.checkingForUpdates')}</span>
          </>
        )}
      </span>
      <LayoutToolbar />

      <DiscardChangesDialog {...discardQuestion.dialogProps} />
      <CloseQuestionDialog {...closeQuestion.dialogProps} />
      <NewProjectDialog open={newProjectOpen} onOpenChange={setNewProjectOpen} />
      <ProjectSettingsDialog open={projectSettingsOpen} onOpenChange={setProjectSettingsOpen} />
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
