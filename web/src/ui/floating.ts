// Shared looks of the kit's floating panels (menus, popover, select list, tooltip).

/** Background, text, shadow and outline of menus, popover and select list. */
export const floatingPanelLook = 'bg-popover text-popover-foreground shadow-md ring-1 ring-foreground/10';

/** A 0.5rem slide from the side the panel opens towards, over 100 ms. */
export const floatingSlideIn = [
  'duration-100 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2',
  'data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2',
].join(' ');

/** 100 ms in when opened: fade from 0, zoom from 95 % and the slide. */
export const floatingEnter = `data-[state=open]:animate-in data-[state=open]:fade-in-0 data-[state=open]:zoom-in-95 ${floatingSlideIn}`;

/** The same way out. */
export const floatingExit = 'data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=closed]:zoom-out-95';

/** A menu entry: compact row, accent background on focus, dimmed when disabled. */
export const menuEntryLook = [
  'relative flex cursor-default items-center gap-2 rounded-none text-xs outline-hidden select-none',
  'focus:bg-accent focus:text-accent-foreground',
  'data-disabled:pointer-events-none data-disabled:opacity-50',
  "[&_svg]:pointer-events-none [&_svg]:shrink-0 [&_svg:not([class*='size-'])]:size-4",
].join(' ');

/** Field border, focus ring and invalid look shared by the text fields and the select trigger. */
export const fieldLook = [
  'rounded-none border border-input bg-transparent text-xs transition-colors outline-none',
  'focus-visible:border-ring focus-visible:ring-1 focus-visible:ring-ring/50',
  'aria-invalid:border-destructive aria-invalid:ring-1 aria-invalid:ring-destructive/20',
  'dark:bg-input/30 dark:aria-invalid:border-destructive/50 dark:aria-invalid:ring-destructive/40',
].join(' ');
