import { lazy, Suspense, useLayoutEffect, useRef, type RefObject } from 'react';
import {
  Group,
  Panel,
  Separator,
  usePanelRef,
  useGroupRef,
  type Layout,
  type LayoutChangedMeta,
  type PanelSize,
} from 'react-resizable-panels';
import { useAppStore } from '../../model/store';
import { joinClassNames } from '../../ui';
import { ExplorerSidebar } from '../../views/explorer/explorer-sidebar';
import { ResultsSummaryPanel } from '../../views/results/results-summary-panel';
import { WorkspaceView } from '../../views/workspace/workspace-view';
import { explorerMinSize, panelIds, previewMinSize, previewRailPx } from './layout-constants';
import { createLayoutSyncMemory, fitLayout, onLayoutSettled, onPanelResized, syncLayout, type LayoutFlags } from './layout-sync';

// The renderer, the typesetter and the pages weigh as much as the rest of the page together;
// they load the first time help is shown, not at start-up.
const HelpCenter = lazy(() => import('../../help/help-center').then((module) => ({ default: module.HelpCenter })));

const separatorLook = joinClassNames(
  'w-px shrink-0 bg-border outline-none transition-colors',
  'data-[separator=hover]:bg-primary/40 data-[separator=focus]:bg-primary/40 data-[separator=active]:bg-primary',
);

/** The width the panels share: the group's less its separators. */
function panelsWidth(group: HTMLElement | null): number {
  if (!group) return 0;
  let width = 0;
  for (const child of group.children) if (child.hasAttribute('data-panel')) width += child.getBoundingClientRect().width;
  return width;
}

/**
 * Lays the panels out afresh once the group has its first width, and whenever the window gives
 * it another: the panels' own defaults are shares that the group clamps without telling which
 * panel the clamp should come from.
 */
function useFitOnResize(group: RefObject<HTMLDivElement | null>, fit: () => void): void {
  const fitNow = useRef(fit);
  fitNow.current = fit;
  useLayoutEffect(() => {
    const element = group.current;
    if (!element || typeof ResizeObserver === 'undefined') return;
    let width = -1;
    const observer = new ResizeObserver(() => {
      const next = element.getBoundingClientRect().width;
      if (Math.abs(next - width) < 0.5) return;
      width = next;
      fitNow.current();
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [group]);
}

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
  const groupElement = useRef<HTMLDivElement | null>(null);
  const memory = useRef(createLayoutSyncMemory());
  const fit = (flags: LayoutFlags) => fitLayout(flags, groupRef.current, panelsWidth(groupElement.current), memory.current);

  // Before the browser paints, so the panels never contradict the flags on screen.
  useLayoutEffect(() => {
    const flags = { activeView, sidebarVisible, previewOpen, layoutResetNonce };
    const panels = { group: groupRef.current, explorer: explorerRef.current, preview: previewRef.current };
    // Only after a change of the sync's own: while the user drags a panel open, the flag follows
    // the drag and the panels are left where the pointer puts them.
    if (syncLayout(flags, panels, memory.current)) fit(flags);
  }, [activeView, sidebarVisible, previewOpen, layoutResetNonce, groupRef, explorerRef, previewRef]);
  useFitOnResize(groupElement, () => fit(useAppStore.getState()));
  const settled = (layout: Layout, meta: LayoutChangedMeta) =>
    onLayoutSettled(layout, meta.isUserInteraction, panelsWidth(groupElement.current), memory.current);

  const resized = (panel: 'explorer' | 'preview') => (size: PanelSize) =>
    onPanelResized(panel, size, useAppStore, memory.current);

  return (
    <Group
      groupRef={groupRef}
      elementRef={groupElement}
      orientation="horizontal"
      className="min-w-0 flex-1"
      onLayoutChanged={settled}
    >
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
