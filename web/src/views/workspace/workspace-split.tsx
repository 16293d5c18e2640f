// The chain table above the chain diagram, in a vertical split that the store's
// `bottomPanelOpen` opens and closes.
import { memo, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { Group, Panel, Separator, useGroupRef, usePanelRef, type LayoutChangedMeta, type PanelSize } from 'react-resizable-panels';
import { useShallow } from 'zustand/react/shallow';
import { useAppStore, type AppState } from '../../model/store';
import { ScrollArea } from '../../ui';
import { ChainDiagramPanel } from '../../visuals/chain-diagram-panel';
import { ChainTable } from '../chain-table/chain-table';
import { fittedSplit, splitMinHeight, type FittedSplit } from './split-fit';
import {
  chainInputMinSize,
  createSplitMemory,
  diagramMinSize,
  fitSplit,
  onDiagramResized,
  onSplitSettled,
  syncSplit,
  workspacePanelIds,
  workspaceSplitDefaults,
} from './split-sync';
import { useSplitRoom } from './use-split-room';

type DiagramInputs = Pick<AppState, 'chainRows' | 'specification' | 'analysis' | 'locale'>;
const diagramInputsOf = (s: AppState): DiagramInputs => ({
  chainRows: s.chainRows,
  specification: s.specification,
  analysis: s.analysis,
  locale: s.locale,
});

/** The table in its scrolling pane; the split's own renders (a new fit) leave it alone. */
const TablePane = memo(function TablePane() {
  return (
    // Sideways too, for a pane narrower than even the two-line rows.
    <ScrollArea className="h-full" horizontal fitWidth sizedByParent>
      <div className="w-full px-4 py-2">
        <ChainTable />
      </div>
    </ScrollArea>
  );
});

/**
 * The diagram follows the store while its pane is open; collapsed, it keeps what it last drew
 * (and its zoom) and draws nothing until the pane opens again.
 */
const DiagramPane = memo(function DiagramPane() {
  const shown = useRef<DiagramInputs | undefined>(undefined);
  const { chainRows, specification, analysis, locale } = useAppStore(
    useShallow((s) => {
      if (s.bottomPanelOpen || !shown.current) shown.current = diagramInputsOf(s);
      return shown.current;
    }),
  );
  return (
    <div className="flex h-full flex-col border-t border-border bg-muted/20 px-4 py-3">
      <ChainDiagramPanel
        className="h-full"
        chainRows={chainRows}
        specification={specification}
        analysis={analysis}
        locale={locale}
      />
    </div>
  );
});

export function WorkspaceSplit() {
  const bottomPanelOpen = useAppStore((s) => s.bottomPanelOpen);
  const layoutResetNonce = useAppStore((s) => s.layoutResetNonce);
  const groupRef = useGroupRef();
  const groupElement = useRef<HTMLDivElement | null>(null);
  const diagramRef = usePanelRef();
  const memory = useRef(createSplitMemory());
  const room = useSplitRoom(groupElement);
  const fitted = useMemo(() => room && fittedSplit(room), [room]);

  // Before the browser paints, so the split never contradicts the flag on screen.
  useLayoutEffect(() => {
    const panes = { group: groupRef.current, diagram: diagramRef.current, defaults: fitted?.layout };
    syncSplit({ bottomPanelOpen, layoutResetNonce }, panes, memory.current);
  }, [bottomPanelOpen, layoutResetNonce, groupRef, diagramRef, fitted]);
  // The split follows its fit (the window, the rows) until the user drags it; not while closed.
  // A new minimum of the diagram pane reaches the group in a render of the group's own, after
  // this one: the fit is laid out in the render after that, when the group allows it.
  const [fitToLayOut, setFitToLayOut] = useState<FittedSplit | undefined>(undefined);
  useLayoutEffect(() => setFitToLayOut(fitted), [fitted]);
  useLayoutEffect(() => {
    if (fitToLayOut && bottomPanelOpen) fitSplit(fitToLayOut.layout, groupRef.current, memory.current);
  }, [fitToLayOut, bottomPanelOpen, groupRef]);

  return (
    <Group
      groupRef={groupRef}
      elementRef={groupElement}
      orientation="vertical"
      className="min-h-0 flex-1"
      style={bottomPanelOpen && room ? { minHeight: splitMinHeight(room) } : undefined}
      onLayoutChanged={(_layout, meta: LayoutChangedMeta) => onSplitSettled(meta.isUserInteraction, memory.current)}
    >
      <Panel
        id={workspacePanelIds.chainInput}
        defaultSize={`${workspaceSplitDefaults[workspacePanelIds.chainInput]}%`}
        minSize={chainInputMinSize}
      >
        <TablePane />
      </Panel>
      <Separator className="h-px shrink-0 bg-border outline-none transition-colors data-[separator=active]:bg-primary data-[separator=focus]:bg-primary/40 data-[separator=hover]:bg-primary/40" />
      <Panel
        id={workspacePanelIds.diagram}
        panelRef={diagramRef}
        defaultSize={bottomPanelOpen ? `${workspaceSplitDefaults[workspacePanelIds.diagram]}%` : '0px'}
        minSize={fitted ? `${fitted.diagramMinPx}px` : diagramMinSize}
        collapsible
        collapsedSize="0px"
        onResize={(size: PanelSize) => onDiagramResized(size, useAppStore, memory.current)}
      >
        <DiagramPane />
      </Panel>
    </Group>
  );
}
