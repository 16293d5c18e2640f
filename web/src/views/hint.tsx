// A tooltip around one control: the control itself is the trigger.
import type { ComponentProps, ReactElement } from 'react';
import { Tooltip, TooltipContent, TooltipTrigger } from '../ui';

interface HintProps {
  text: string;
  side?: ComponentProps<typeof TooltipContent>['side'];
  children: ReactElement;
}

export function Hint({ text, side, children }: HintProps) {
  return (
    <Tooltip>
      <TooltipTrigger asChild>{children}</TooltipTrigger>
      <TooltipContent side={side}>{text}</TooltipContent>
    </Tooltip>
  );
}
