import { lazy, Suspense, useLayoutEffect, useRef } from 'react';
import {
  Group,
  Panel,
  Separator,
  usePanelRef,
  useGroupRef,
  type PanelSize,
} from 'react-resizable-panels';
import { useAppStore } from '../../model/store';
import { joinClassNames } from '../../ui';
import { ExplorerSidebar } from '../../views/explorer/explorer-sidebar';
import { ResultsSummaryPanel } from '../../views/results/results-summary-panel';
import { WorkspaceView } from '../../views/workspace/workspace-view';
import { explorerMinSize, panelIds, previewMinSize, previewRailPx } from './layout-constants';
import { createLayoutSyncMemory, onPanelResized, syncLayout } from './layout-sync';

// The renderer, the typesetter and the pages weigh as much as the rest of the page together;
// they load the first time help is shown, not at start-up.
const HelpCenter = lazy(() => import('../../help/help-center').then((module) => ({ default: module.HelpCenter })));

const separatorLook = joinClassNames(
  'w-px shrink-0 bg-border outline-none transition-colors',
  'data-[separator=hover]:bg-primary/40 data-[separator=focus]:bg-primary/40 data-[separator=active]:bg-primary',
);

/** The explorer, the workspace (or the help centre) and the results panel, side by side. */
export function WorkbenchPanels() {
  const activeView = useAppStore((s) => s.activeView);
  const sidebarVisible = useAppStore((s) => s.sidebarVisible);
  const previewOpen = useAppStore((s) => s.previewOpen);
  const layoutResetNonce = useAppStore((s) => s.layoutResetNonce);
  const inHelp = activeView === 'help';

  const groupRef = useGroupRef();
  const explorerRef = usePanelRef();
  const previewRef = usePanelRef();
  const memory = useRef(createLayoutSyncMemory());

  // Before the browser paints, so the panels never contradict the flags on screen.
  useLayoutEffect(() => {
    syncLayout(
      { activeView, sidebarVisible, previewOpen, layoutResetNonce },
      { group: groupRef.current, explorer: explorerRef.current, preview: previewRef.current },
      memory.current,
    );
  }, [activeView, sidebarVisible, previewOpen, layoutResetNonce, groupRef, explorerRef, previewRef]);

  const resized = (panel: 'explorer' | 'preview') => (size: PanelSize) =>
    onPanelResized(panel, size, useAppStore, memory.current);

  return (
    <Group groupRef={groupRef} orientation="horizontal" className="min-w-0 flex-1">
      <Panel
        id={panelIds.explorer}
        panelRef={explorerRef}
        defaultSize={sidebarVisible ? '22%' : '0px'}
        minSize={explorerMinSize}
        maxSize="90%"
        collapsible
        collapsedSize="0px"
        onResize={resized('explorer')}
        className="overflow-hidden bg-sidebar text-sidebar-foreground"
      >
        <ExplorerSidebar />
      </Panel>
      <Separator className={joinClassNames(separatorLook, inHelp && 'hidden')} disabled={inHelp} />
      <Panel id={panelIds.workspace} defaultSize="58%" minSize="10%" className="overflow-hidden">
        {inHelp ? (
          <Suspense fallback={null}>
            <HelpCenter />
          </Suspense>
        ) : (
          <WorkspaceView />
        )}
      </Panel>
      <Separator className={joinClassNames(separatorLook, inHelp && 'hidden')} disabled={inHelp} />
      <Panel
        id={panelIds.preview}
        panelRef={previewRef}
        defaultSize={previewOpen ? '20%' : `${previewRailPx}px`}
        minSize={previewMinSize}
        maxSize="45%"
        collapsible
        collapsedSize={inHelp ? '0px' : `${previewRailPx}px`}
        onResize={resized('preview')}
        className="overflow-hidden"
      >
        <ResultsSummaryPanel />
      </Panel>
    </Group>
  );
}
