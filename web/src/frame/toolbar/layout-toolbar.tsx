import type { ReactNode } from 'react';
import { useAppStore } from '../../model/store';
import { Button, Tooltip, TooltipContent, TooltipTrigger } from '../../ui';
import { useTranslate } from '../../model/use-translate';
import { BottomPanelLayoutIcon, PreviewLayoutIcon, ResetLayoutIcon, SidebarLayoutIcon } from './layout-icons';

interface LayoutToggleButtonProps {
  label: string;
  pressed?: boolean;
  onClick(): void;
  children: ReactNode;
}

/** A ghost icon button with its label as tooltip below it; Reset Layout is never pressed. */
function LayoutToggleButton({ label, pressed, onClick, children }: LayoutToggleButtonProps) {
  return (
    <Tooltip>
      <TooltipTrigger asChild>
        <Button
          variant="ghost"
          size="icon-sm"
          aria-label={label}
          aria-pressed={pressed ?? false}
          onClick={onClick}
          className="text-muted-foreground hover:bg-muted/60 hover:text-foreground aria-pressed:text-foreground"
        >
          {children}
        </Button>
      </TooltipTrigger>
      <TooltipContent side="bottom">{label}</TooltipContent>
    </Tooltip>
  );
}

/** The layout buttons at the right end of the menu strip; only Reset Layout while in help. */
export function LayoutToolbar() {
  const t = useTranslate();
  const inHelp = useAppStore((s) => s.activeView === 'help');
  const sidebarVisible = useAppStore((s) => s.sidebarVisible);
  const bottomPanelOpen = useAppStore((s) => s.bottomPanelOpen);
  const previewOpen = useAppStore((s) => s.previewOpen);
  const { resetLayout, toggleSidebar, toggleBottomPanel, togglePreview } = useAppStore.getState();

  return (
    <div data-slot="layout-toolbar" className="flex items-center gap-0.5 pr-1">
      <LayoutToggleButton label={t('layout.reset')} onClick={resetLayout}>
        <ResetLayoutIcon />
      </LayoutToggleButton>
      {!inHelp && (
        <>
          <LayoutToggleButton label={t('layout.toggleSidebar')} pressed={sidebarVisible} onClick={toggleSidebar}>
            <SidebarLayoutIcon active={sidebarVisible} />
          </LayoutToggleButton>
          <LayoutToggleButton label={t('layout.toggleBottomPanel')} pressed={bottomPanelOpen} onClick={toggleBottomPanel}>
            <BottomPanelLayoutIcon active={bottomPanelOpen} />
          </LayoutToggleButton>
          <LayoutToggleButton label={t('layout.togglePreview')} pressed={previewOpen} onClick={togglePreview}>
            <PreviewLayoutIcon active={previewOpen} />
          </LayoutToggleButton>
        </>
      )}
    </div>
  );
}
