import { useEffect } from 'react';
import { useAppStore } from '../../model/store';
import { ActivityBar } from '../activity-bar';
import { TopMenuBar } from '../menubar/top-menu-bar';
import { StorageWarning } from '../storage-warning';
import { syncWindowTitle } from '../window-title';
import { WorkbenchPanels } from './workbench-panels';

/** The whole workbench: the menu strip above, the activity bar and the three panels below. */
export function AppLayout() {
  const locale = useAppStore((s) => s.locale);
  useEffect(() => {
    void syncWindowTitle(locale);
  }, [locale]);

  return (
    <div data-slot="app-layout" className="flex h-screen flex-col overflow-hidden bg-background">
      <TopMenuBar />
      <StorageWarning />
      <div className="flex min-h-0 flex-1">
        <ActivityBar />
        <WorkbenchPanels />
      </div>
    </div>
  );
}
