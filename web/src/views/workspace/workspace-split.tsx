// The chain table above the chain diagram, in a vertical split that the store's
// `bottomPanelOpen` opens and closes.
import { useLayoutEffect, useRef } from 'react';
import { Group, Panel, Separator, useGroupRef, usePanelRef, type PanelSize } from 'react-resizable-panels';
import { useShallow } from 'zustand/react/shallow';
import { useAppStore, type AppState } from '../../model/store';
import { ScrollArea } from '../../ui';
import { ChainDiagramPanel } from '../../visuals/chain-diagram-panel';
import { ChainTable } from '../chain-table/chain-table';
import {
  chainInputMinSize,
  createSplitMemory,
  diagramMinSize,
  onDiagramResized,
  syncSplit,
  workspacePanelIds,
  workspaceSplitDefaults,
} from './split-sync';

type DiagramInputs = Pick<AppState, 'chainRows' | 'specification' | 'analysis' | 'locale'>;
const diagramInputsOf = (s: AppState): DiagramInputs => ({
  chainRows: s.chainRows,
  specification: s.specification,
  analysis: s.analysis,
  locale: s.locale,
});

/**
 * The diagram follows the store while its pane is open; collapsed, it keeps what it last drew
 * (and its zoom) and draws nothing until the pane opens again.
 */
function DiagramPane() {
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
}

export function WorkspaceSplit() {
  const bottomPanelOpen = useAppStore((s) => s.bottomPanelOpen);
  const layoutResetNonce = useAppStore((s) => s.layoutResetNonce);
  const groupRef = useGroupRef();
  const diagramRef = usePanelRef();
  const memory = useRef(createSplitMemory());

  // Before the browser paints, so the split never contradicts the flag on screen.
  useLayoutEffect(() => {
    syncSplit({ bottomPanelOpen, layoutResetNonce }, { group: groupRef.current, diagram: diagramRef.current }, memory.current);
  }, [bottomPanelOpen, layoutResetNonce, groupRef, diagramRef]);

  return (
    <Group groupRef={groupRef} orientation="vertical" className="min-h-0 flex-1">
      <Panel
        id={workspacePanelIds.chainInput}
        defaultSize={`${workspaceSplitDefaults[workspacePanelIds.chainInput]}%`}
        minSize={chainInputMinSize}
      >
        {/* Sideways too, for a pane narrower than even the two-line rows. */}
        <ScrollArea className="h-full" horizontal fitWidth>
          <div className="w-full px-4 py-2">
            <ChainTable />
          </div>
        </ScrollArea>
      </Panel>
      <Separator className="h-px shrink-0 bg-border outline-none transition-colors data-[separator=active]:bg-primary data-[separator=focus]:bg-primary/40 data-[separator=hover]:bg-primary/40" />
      <Panel
        id={workspacePanelIds.diagram}
        panelRef={diagramRef}
        defaultSize={bottomPanelOpen ? `${workspaceSplitDefaults[workspacePanelIds.diagram]}%` : '0px'}
        minSize={diagramMinSize}
        collapsible
        collapsedSize="0px"
        onResize={(size: PanelSize) => onDiagramResized(size, useAppStore, memory.current)}
      >
        <DiagramPane />
      </Panel>
    </Group>
  );
}
