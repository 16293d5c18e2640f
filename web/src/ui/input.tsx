import type { ComponentProps } from 'react';
import { fieldLook } from './floating';
import { joinClassNames } from './join-class-names';

/** Disabled text fields: a filled background and a "not allowed" cursor. */
export const disabledFieldLook =
  'disabled:cursor-not-allowed disabled:bg-input/50 disabled:opacity-50 dark:disabled:bg-input/80';

/**
 * A text field. Its size is set by its classes, never by its text, and it is declared so: a
 * keystroke lays out the field alone instead of every box around it. A block, since a box whose
 * size ignores its content has no text baseline to sit on in a line.
 */
export function Input({ className, type, ...props }: ComponentProps<'input'>) {
  return (
    <input
      type={type}
      data-slot="input"
      className={joinClassNames(
        fieldLook,
        disabledFieldLook,
        'block h-8 w-full min-w-0 px-2.5 py-1 [contain:strict] placeholder:text-muted-foreground',
        'file:inline-flex file:h-6 file:border-0 file:bg-transparent file:text-xs file:font-medium file:text-foreground',
        className,
      )}
      {...props}
    />
  );
}
