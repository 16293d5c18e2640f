// View, layout, dialog and language actions: they never touch the project.
import type { ActionContext } from './context';
import type { AppData, ViewActions } from './types';

/** Entering help: the panel flags are remembered once, then both panels are hidden. */
function enterHelp(s: AppData): Partial<AppData> {
  const layoutBeforeHelp =
    s.activeView === 'help'
      ? s.layoutBeforeHelp
      : { sidebarVisible: s.sidebarVisible, previewOpen: s.previewOpen };
  return { layoutBeforeHelp, activeView: 'help', sidebarVisible: false, previewOpen: false };
}

function leaveHelp(s: AppData): Partial<AppData> {
  const remembered = s.layoutBeforeHelp;
  return {
    activeView: 'explorer',
    layoutBeforeHelp: undefined,
    ...(remembered && {
      sidebarVisible: remembered.sidebarVisible,
      previewOpen: remembered.previewOpen,
    }),
  };
}

export function createViewActions({ set }: ActionContext): ViewActions {
  return {
    setActiveView: (view) =>
      set((s) => {
        if (view === 'help') return enterHelp(s);
        if (view === 'explorer' && s.activeView === 'help') return leaveHelp(s);
        return { activeView: view };
      }),
    setActiveHelpTopic: (topicId) => set((s) => ({ ...enterHelp(s), activeHelpTopic: topicId })),
    setLocale: (locale) => set({ locale }),
    toggleSidebar: () => set((s) => ({ sidebarVisible: !s.sidebarVisible })),
    setSidebarVisible: (visible) => set({ sidebarVisible: visible }),
    togglePreview: () => set((s) => ({ previewOpen: !s.previewOpen })),
    setPreviewOpen: (open) => set({ previewOpen: open }),
    toggleBottomPanel: () => set((s) => ({ bottomPanelOpen: !s.bottomPanelOpen })),
    setBottomPanelOpen: (open) => set({ bottomPanelOpen: open }),
    setHeaderDialogOpen: (open) => set({ headerDialogOpen: open }),
    setProjectSettingsOpen: (open) => set({ projectSettingsOpen: open }),
    resetLayout: () =>
      set((s) => ({
        activeView: 'explorer',
        layoutBeforeHelp: undefined,
        sidebarVisible: true,
        previewOpen: true,
        bottomPanelOpen: true,
        layoutResetNonce: s.layoutResetNonce + 1,
      })),
  };
}
