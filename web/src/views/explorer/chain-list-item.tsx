import { SettingsIcon, Trash2Icon } from 'lucide-react';
import { memo, useMemo } from 'react';
import { core, type ChainHeader, type LocaleId } from '../../core';
import { useAppStore } from '../../model/store';
import { joinClassNames } from '../../ui';
import { useTranslate } from '../../model/use-translate';
import { HoverIconButton } from './hover-icon-button';

interface ChainListItemProps {
  chainId: string;
  header: ChainHeader;
  active: boolean;
  deletable: boolean;
  locale: LocaleId;
}

/**
 * One chain of the project: its label to select it, Chain Info, and Delete while others exist.
 * It reads the chain's header alone, so an edit of the rows leaves it as it is.
 */
export const ChainListItem = memo(function ChainListItem({ chainId, header, active, deletable, locale }: ChainListItemProps) {
  const t = useTranslate();
  const label = useMemo(() => core.formatChainLabel({ header }, locale), [header, locale]);

  const openChainInfo = () => {
    const { activeChainId, selectChain, setHeaderDialogOpen } = useAppStore.getState();
    if (chainId !== activeChainId) selectChain(chainId);
    setHeaderDialogOpen(true);
  };

  return (
    <li data-slot="chain-list-item" data-chain-id={chainId} className="group/item flex items-center gap-0.5">
      <button
        type="button"
        title={label}
        aria-current={active ? 'true' : undefined}
        onClick={() => useAppStore.getState().selectChain(chainId)}
        className={joinClassNames(
          'min-w-0 flex-1 truncate rounded-none px-2 py-1.5 text-left text-xs outline-none transition-colors',
          'hover:bg-muted/60 focus-visible:ring-1 focus-visible:ring-ring/50',
          active && 'bg-muted font-medium text-foreground hover:bg-muted',
        )}
      >
        {label}
      </button>
      <HoverIconButton group="item" tooltip label={t('explorer.chainInfo')} onClick={openChainInfo}>
        <SettingsIcon className="size-4" />
      </HoverIconButton>
      {deletable && (
        <HoverIconButton
          group="item"
          label={t('explorer.deleteChain')}
          onClick={() => useAppStore.getState().removeToleranceChain(chainId)}
        >
          <Trash2Icon className="size-3" />
        </HoverIconButton>
      )}
    </li>
  );
});
