// Switching the theme class must not animate every colour on the page: transitions are turned
// off for the switch and back on two frames later.

const noTransitions = '*,*::before,*::after{-webkit-transition:none!important;transition:none!important}';

/** Turns transitions off; the returned function turns them back on. */
function suspendTransitions(): () => void {
  const style = document.createElement('style');
  style.appendChild(document.createTextNode(noTransitions));
  document.head.appendChild(style);
  return () => {
    // Reading the computed style applies the class change before transitions come back.
    void window.getComputedStyle(document.body).opacity;
    requestAnimationFrame(() => requestAnimationFrame(() => style.remove()));
  };
}

/**
 * Puts the resolved theme's class on the root element, replacing the other one. When the class
 * is in place already (as the page's head script leaves it at start) nothing changes, so there
 * is nothing to hold back: a hold would restyle the whole page twice for nothing.
 */
export function applyThemeClass(resolved: 'dark' | 'light', withoutTransitions: boolean): void {
  const root = document.documentElement;
  const other = resolved === 'dark' ? 'light' : 'dark';
  if (root.classList.contains(resolved) && !root.classList.contains(other)) return;
  const restore = withoutTransitions ? suspendTransitions() : undefined;
  root.classList.remove('light', 'dark');
  root.classList.add(resolved);
  restore?.();
}
