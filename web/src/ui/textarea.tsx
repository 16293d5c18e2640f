import type { ComponentProps } from 'react';
import { fieldLook } from './floating';
import { disabledFieldLook } from './input';
import { joinClassNames } from './join-class-names';

// A word longer than this is set without kerning. Chromium wraps a word wider than the field
// line by line and, with kerning, shapes it again on every line: 16 µs a character (16 s for
// 1,000,000) against 0.1 µs without. Such a run (a path, a link, a code) has no pairs to kern
// that anyone reads; the words of ordinary notes keep their kerning.
const longestKernedWord = 64;
const longWord = new RegExp(`[^\\s]{${longestKernedWord + 1}}`);

export function Textarea({ className, ...props }: ComponentProps<'textarea'>) {
  const { value } = props;
  return (
    <textarea
      data-slot="textarea"
      className={joinClassNames(
        fieldLook,
        disabledFieldLook,
        'flex min-h-16 w-full px-2.5 py-2 placeholder:text-muted-foreground',
        typeof value === 'string' && longWord.test(value) && '[font-kerning:none]',
        className,
      )}
      {...props}
    />
  );
}
