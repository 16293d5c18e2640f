import { CircleQuestionMarkIcon, Link2Icon, type LucideIcon } from 'lucide-react';
import { useAppStore } from '../model/store';
import { Button, joinClassNames, Tooltip, TooltipContent, TooltipTrigger } from '../ui';
import { useTranslate } from '../model/use-translate';

interface ActivityButtonProps {
  label: string;
  icon: LucideIcon;
  active: boolean;
  onClick(): void;
}

function ActivityButton({ label, icon: Icon, active, onClick }: ActivityButtonProps) {
  return (
    <Tooltip>
      <TooltipTrigger asChild>
        <Button
          variant="ghost"
          aria-label={label}
          aria-current={active ? 'page' : undefined}
          onClick={onClick}
          className={joinClassNames(
            'relative size-10',
            active && 'text-primary before:absolute before:inset-y-0 before:left-0 before:w-0.5 before:bg-primary',
          )}
        >
          <Icon className="size-5" />
        </Button>
      </TooltipTrigger>
      <TooltipContent side="right">{label}</TooltipContent>
    </Tooltip>
  );
}

/** The column on the left edge that switches between the chains and the help centre. */
export function ActivityBar() {
  const t = useTranslate();
  const activeView = useAppStore((s) => s.activeView);

  const showExplorer = () => {
    const { activeView: view, sidebarVisible, setSidebarVisible, setActiveView } = useAppStore.getState();
    // A second click on the active explorer hides the sidebar.
    if (view === 'explorer' && sidebarVisible) {
      setSidebarVisible(false);
      return;
    }
    setActiveView('explorer');
    setSidebarVisible(true);
  };

  return (
    <nav
      data-slot="activity-bar"
      className="flex w-12 shrink-0 flex-col items-center gap-1 border-r border-border bg-muted/30 py-2"
    >
      <ActivityButton
        label={t('activity.explorer')}
        icon={Link2Icon}
        active={activeView === 'explorer'}
        onClick={showExplorer}
      />
      <ActivityButton
        label={t('activity.help')}
        icon={CircleQuestionMarkIcon}
        active={activeView === 'help'}
        onClick={() => useAppStore.getState().setActiveHelpTopic('user-guide')}
      />
    </nav>
  );
}
