// A selector that maps the state to a list builds a new list on every change; the views compare
// it item by item so that they re-render only when an item changes. zustand's `useShallow`
// compares lists through two Maps of their entries, which at 10,000 rows costs milliseconds on
// every keystroke; this compares them in place.
import { useRef } from 'react';

/** Whether the two lists hold the same items, by identity, in the same order. */
export function sameItems<T>(a: readonly T[], b: readonly T[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i += 1) if (!Object.is(a[i], b[i])) return false;
  return true;
}

/** `select`, returning the list it returned before while that holds the same items. */
export function useSameList<S, L extends readonly unknown[]>(select: (state: S) => L): (state: S) => L {
  const previous = useRef<L | undefined>(undefined);
  return (state) => {
    const next = select(state);
    const kept = previous.current;
    if (kept !== undefined && sameItems(kept, next)) return kept;
    previous.current = next;
    return next;
  };
}
