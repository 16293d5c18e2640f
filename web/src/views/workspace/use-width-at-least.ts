// Whether an element is laid out at least so many pixels wide, measured before the first paint
// and again whenever it changes size. For arrangements that change which control follows which,
// where a style rule alone would move the controls on screen but not in the keyboard's order.
import { useLayoutEffect, useState, type RefObject } from 'react';

export function useWidthAtLeast(element: RefObject<HTMLElement | null>, minWidth: number): boolean {
  const [wide, setWide] = useState(false);
  useLayoutEffect(() => {
    const measured = element.current;
    // Without layout (a test's document) the narrow arrangement stays.
    if (!measured || typeof ResizeObserver === 'undefined') return;
    const measure = () => setWide(measured.getBoundingClientRect().width >= minWidth);
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(measured);
    return () => observer.disconnect();
  }, [element, minWidth]);
  return wide;
}
