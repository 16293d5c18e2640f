import { Label as LabelPrimitive } from 'radix-ui';
import type { ComponentProps } from 'react';
import { joinClassNames } from './join-class-names';

export function Label({ className, ...props }: ComponentProps<typeof LabelPrimitive.Root>) {
  return (
    <LabelPrimitive.Root
      data-slot="label"
      className={joinClassNames(
        'flex items-center gap-2 text-xs leading-none select-none',
        'peer-disabled:cursor-not-allowed peer-disabled:opacity-50',
        'group-data-[disabled=true]:pointer-events-none group-data-[disabled=true]:opacity-50',
        className,
      )}
      {...props}
    />
  );
}
