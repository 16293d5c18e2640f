import { SettingsIcon, Trash2Icon } from 'lucide-react';
import { useMemo } from 'react';
import { core, type LocaleId, type ToleranceChain } from '../../core';
import { useAppStore } from '../../model/store';
import { joinClassNames } from '../../ui';
import { useTranslate } from '../../frame/use-translate';
import { HoverIconButton } from './hover-icon-button';

interface ChainListItemProps {
  chain: ToleranceChain;
  active: boolean;
  deletable: boolean;
  locale: LocaleId;
}

/** One chain of the project: its label to select it, Chain Info, and Delete while others exist. */
export function ChainListItem({ chain, active, deletable, locale }: ChainListItemProps) {
  const t = useTranslate();
  // The label reads the header alone: the rows need not cross into the core on every keystroke.
  const header = chain.header;
  const label = useMemo(() => core.formatChainLabel({ header }, locale), [header, locale]);

  const openChainInfo = () => {
    const { activeChainId, selectChain, setHeaderDialogOpen } = useAppStore.getState();
    if (chain.id !== activeChainId) selectChain(chain.id);
    setHeaderDialogOpen(true);
  };

  return (
    <li data-slot="chain-list-item" data-chain-id={chain.id} className="group/item flex items-center gap-0.5">
      <button
        type="button"
        title={label}
        aria-current={active ? 'true' : undefined}
        onClick={() => useAppStore.getState().selectChain(chain.id)}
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
          onClick={() => useAppStore.getState().removeToleranceChain(chain.id)}
        >
          <Trash2Icon className="size-3" />
        </HoverIconButton>
      )}
    </li>
  );
}
