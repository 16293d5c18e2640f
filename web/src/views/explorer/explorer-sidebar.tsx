// The left pane: the project as one node with its chains below it.
import { FileStackIcon, PlusIcon, SettingsIcon } from 'lucide-react';
import { core } from '../../core';
import { useShallow } from 'zustand/react/shallow';
import { useAppStore } from '../../model/store';
import { Button, ScrollArea } from '../../ui';
import { useTranslate } from '../../model/use-translate';
import { ChainListItem } from './chain-list-item';
import { HoverIconButton } from './hover-icon-button';

export function ExplorerSidebar() {
  const t = useTranslate();
  // The chains' ids and headers, the same lists while only rows change.
  const chainIds = useAppStore(useShallow((s) => s.project.chains.map((chain) => chain.id)));
  const headers = useAppStore(useShallow((s) => s.project.chains.map((chain) => chain.header)));
  const projectName = useAppStore((s) => s.project.projectName);
  const activeChainId = useAppStore((s) => s.activeChainId);
  const locale = useAppStore((s) => s.locale);
  // Shown trimmed, and in the current language when blank, whatever the stored name.
  const displayName = projectName.trim() || core.translate(locale, 'common.unnamedProject');

  return (
    <ScrollArea data-explorer="" className="h-full" sizedByParent>
      <div className="px-3 pt-2 pb-4">
        <div data-slot="explorer-project" className="group/project flex items-center gap-1 py-1 text-xs font-medium">
          <FileStackIcon className="size-3.5 shrink-0 text-primary" />
          <span data-part="project-name" className="min-w-0 truncate" title={displayName}>
            {displayName}
          </span>
          <span data-part="chain-count" className="shrink-0 text-[10px] font-normal text-muted-foreground">
            {chainIds.length}
          </span>
          <span className="ml-auto shrink-0">
            <HoverIconButton
              group="project"
              tooltip
              label={t('explorer.projectSettings')}
              onClick={() => useAppStore.getState().setProjectSettingsOpen(true)}
            >
              <SettingsIcon className="size-4" />
            </HoverIconButton>
          </span>
        </div>
        <ul data-slot="chain-list" className="mt-1 flex flex-col gap-0.5">
          {chainIds.map((chainId, i) => (
            <ChainListItem
              key={chainId}
              chainId={chainId}
              header={headers[i]!}
              active={chainId === activeChainId}
              deletable={chainIds.length > 1}
              locale={locale}
            />
          ))}
        </ul>
        <Button
          variant="outline"
          size="sm"
          className="mt-2 w-full"
          onClick={() => useAppStore.getState().addToleranceChain()}
        >
          <PlusIcon className="size-3.5" />
          {t('explorer.addChain')}
        </Button>
      </div>
    </ScrollArea>
  );
}
