import type { ComponentProps } from 'react';
import { fieldLook } from './floating';
import { disabledFieldLook } from './input';
import { joinClassNames } from './join-class-names';

export function Textarea({ className, ...props }: ComponentProps<'textarea'>) {
  return (
    <textarea
      data-slot="textarea"
      className={joinClassNames(
        fieldLook,
        disabledFieldLook,
        'flex min-h-16 w-full px-2.5 py-2 placeholder:text-muted-foreground',
        className,
      )}
      {...props}
    />
  );
}
