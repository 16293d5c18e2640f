import type { ReactNode } from 'react';
import { Button, joinClassNames, Tooltip, TooltipContent, TooltipTrigger } from '../../ui';

interface HoverIconButtonProps {
  label: string;
  /** Shows the label in a tooltip as well as to screen readers. */
  tooltip?: boolean;
  /** Name of the hover group whose pointer makes the button visible. */
  group: 'project' | 'item';
  onClick(): void;
  children: ReactNode;
}

// Hidden until the pointer is over its line, yet always focusable, and visible while focused.
const revealOn = {
  project: 'opacity-0 group-hover/project:opacity-100',
  item: 'opacity-0 group-hover/item:opacity-100',
} as const;

/** A small ghost icon button of the explorer that appears on hover. */
export function HoverIconButton({ label, tooltip = false, group, onClick, children }: HoverIconButtonProps) {
  const button = (
    <Button
      variant="ghost"
      size="icon-xs"
      aria-label={label}
      onClick={onClick}
      className={joinClassNames(revealOn[group], 'focus-visible:opacity-100')}
    >
      {children}
    </Button>
  );
  if (!tooltip) return button;
  return (
    <Tooltip>
      <TooltipTrigger asChild>{button}</TooltipTrigger>
      <TooltipContent>{label}</TooltipContent>
    </Tooltip>
  );
}
