// The chain table above the chain diagram, in a vertical split that the store's
// `bottomPanelOpen` opens and closes.
import { useLayoutEffect, useRef } from 'react';
import { Group, Panel, Separator, useGroupRef, usePanelRef, type PanelSize } from 'react-resizable-panels';
import { useAppStore } from '../../model/store';
import { ScrollArea } from '../../ui';
import { ChainDiagramPanel } from '../../visuals/ChainDiagramPanel';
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

function DiagramPane() {
  const chainRows = useAppStore((s) => s.chainRows);
  const specification = useAppStore((s) => s.specification);
  const analysis = useAppStore((s) => s.analysis);
  const locale = useAppStore((s) => s.locale);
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
        <ScrollArea className="h-full">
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
