import { useCallback, useRef, useState } from 'react';

/**
 * A dialog's question as a promise, and the props that show it. A second question answers the
 * first with `unanswered`, as does closing the dialog without a choice.
 */
export function useQuestion<T>(unanswered: T) {
  const resolver = useRef<((answer: T) => void) | undefined>(undefined);
  const [open, setOpen] = useState(false);
  const ask = useCallback(
    () =>
      new Promise<T>((resolve) => {
        resolver.current?.(unanswered);
        resolver.current = resolve;
        setOpen(true);
      }),
    [unanswered],
  );
  const onAnswer = useCallback((answer: T) => {
    const resolve = resolver.current;
    resolver.current = undefined;
    setOpen(false);
    resolve?.(answer);
  }, []);
  return { ask, dialogProps: { open, onAnswer } };
}
