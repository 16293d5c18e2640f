// The centre pane while the explorer is active: header strip with the objective, the toolbar,
// and the split of chain table and diagram. Every value comes from the store and every edit
// goes back through it.
import { PlusIcon } from 'lucide-react';
import { useId } from 'react';
import { useTranslate } from '../../model/use-translate';
import { useAppStore } from '../../model/store';
import { Button, ScrollArea } from '../../ui';
import { NumericInput } from '../chain-table/numeric-input';
import { addRowButtonAttribute, requestRowFocus } from '../chain-table/row-focus';
import { ChainHeaderDialog } from '../header-dialog/chain-header-dialog';
import { ExportPdfButton } from './export-pdf-button';
import { headerInputLook, LabelledField, SpecificationEditor } from './specification-editor';
import { WorkspaceSplit } from './workspace-split';

export function TargetCpkField() {
  const t = useTranslate();
  const id = useId();
  const targetCpk = useAppStore((s) => s.specification.targetCpk);
  const setSpecification = useAppStore((s) => s.setSpecification);
  return (
    <LabelledField id={id} label={t('workspace.targetCpk')}>
      <NumericInput
        id={id}
        unreadableAt={{ field: 'targetCpk' }}
        className={headerInputLook}
        allowNegative={false}
        placeholder="1.5"
        value={targetCpk ?? null}
        onChange={(value) => setSpecification({ targetCpk: value })}
      />
    </LabelledField>
  );
}

function HeaderStrip() {
  const t = useTranslate();
  const chainId = useAppStore((s) => s.activeChainId);
  const specification = useAppStore((s) => s.specification);
  const setSpecification = useAppStore((s) => s.setSpecification);
  return (
    // The fields follow the pane's width, not the window's: the side panels take their share.
    <div className="@container border-b border-border px-4 py-3">
      {/* Add Dimension Row stands here rather than on a strip of its own, which would take a
          row's height from the table in a small window; the title gives way where room is short. */}
      <div className="flex items-center justify-between gap-2">
        <h2 className="min-w-0 truncate text-sm font-semibold" title={t('workspace.chainInput')}>
          {t('workspace.chainInput')}
        </h2>
        <div className="flex shrink-0 items-center gap-2">
          <AddRowButton />
          <ExportPdfButton />
          <ChainHeaderDialog />
        </div>
      </div>
      {/* In a narrow pane the target Cpk stands beside the limits, so the rows keep the height. */}
      {/* Mounted afresh for each chain, so that no chain's typed text shows in another's fields. */}
      <SpecificationEditor
        key={chainId}
        spec={specification}
        setSpecification={setSpecification}
        className="mt-3 grid-cols-[minmax(0,2fr)_minmax(0,1fr)] gap-x-3 @2xl:grid-cols-2 @2xl:gap-x-4"
        beside={
          <div className="grid grid-cols-1 content-start gap-3 @2xl:grid-cols-3">
            <TargetCpkField />
          </div>
        }
      />
    </div>
  );
}

/** Appends a row; the focus goes to its first field, ready for typing. */
function addRow(): void {
  const { addChainRow } = useAppStore.getState();
  addChainRow();
  const rows = useAppStore.getState().chainRows;
  const added = rows[rows.length - 1];
  if (added) requestRowFocus({ rowId: added.id, control: 'first' });
}

function AddRowButton() {
  const t = useTranslate();
  return (
    <Button size="sm" onClick={addRow} {...{ [addRowButtonAttribute]: '' }}>
      <PlusIcon className="size-3.5" />
      {t('workspace.addRow')}
    </Button>
  );
}

export function WorkspaceView() {
  return (
    // Scrolls only in a window too short for the header, the first rows and the diagram; its bar
    // is the kit's, which stays under the dialogs.
    <ScrollArea className="h-full" fitWidth fillHeight sizedByParent>
      <div data-slot="workspace" className="flex min-h-full flex-col">
        <HeaderStrip />
        <WorkspaceSplit />
      </div>
    </ScrollArea>
  );
}
