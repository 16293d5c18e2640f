// Where the focus goes when a dialog closes: back to the element that had it when the dialog
// opened. The primitives return it only to a dialog's own trigger, and the dialogs that menus
// open have none; their opener, the chosen menu entry, is gone with its menu by the time the
// dialog opens. For those the menu leaves a place behind: where the focus was before the menu
// opened, else the menu's trigger. The place stays while the focus moves between menus and
// dialogs, so a dialog that a question (itself from a menu) opened returns there too.

/** Where to put the focus back: the element, else the fallback when the element is gone. */
export interface ReturnPlace {
  element: HTMLElement | null;
  fallback: HTMLElement | null;
}

const menuParts = '[role="menu"], [role="menubar"]';
const dialogs = '[role="dialog"], [role="alertdialog"]';

// Focused before the menu opened: read when the press that opens it begins.
let beforeMenu: HTMLElement | null = null;
// Left by the last menu entry chosen, until the focus settles outside menus and dialogs.
let menuPlace: ReturnPlace | undefined;

function focusedElement(): HTMLElement | null {
  const element = document.activeElement;
  return element instanceof HTMLElement && element !== document.body ? element : null;
}

function forgetMenuPlace(event: FocusEvent): void {
  const target = event.target;
  if (target instanceof Element && target.closest(`${menuParts}, ${dialogs}`)) return;
  menuPlace = undefined;
  document.removeEventListener('focusin', forgetMenuPlace, true);
}

/** A press on the menubar: when no menu is open yet, it may open one, so remember the focus. */
export function noteMenubarPress(menubar: Element): void {
  if (menubar.querySelector('[data-state="open"]')) return;
  beforeMenu = focusedElement();
}

/** The trigger on the menubar whose menu holds `element`, through any submenus. */
function menuTriggerOf(element: Element): HTMLElement | null {
  let menu = element.closest('[role="menu"]');
  while (menu) {
    const labelledBy = menu.getAttribute('aria-labelledby');
    const opener = labelledBy ? document.getElementById(labelledBy) : null;
    if (!opener) return null;
    const outer = opener.closest('[role="menu"]');
    if (!outer) return opener;
    menu = outer;
  }
  return null;
}

/** A menu entry was chosen: a dialog that its command opens returns the focus to this place. */
export function noteMenuEntryChosen(entry: Element): void {
  const trigger = menuTriggerOf(entry);
  menuPlace = { element: beforeMenu ?? trigger, fallback: trigger };
  document.addEventListener('focusin', forgetMenuPlace, true);
}

/** Where a dialog opening now returns the focus when it closes. */
export function returnPlaceOnOpening(): ReturnPlace {
  const opener = focusedElement();
  const openerIsGoing =
    !opener || opener.closest(menuParts) !== null || opener.closest(dialogs)?.getAttribute('data-state') === 'closed';
  if (openerIsGoing) return menuPlace ?? { element: null, fallback: null };
  return { element: opener, fallback: null };
}

function tryFocus(element: HTMLElement | null): boolean {
  if (!element?.isConnected) return false;
  element.focus();
  return document.activeElement === element;
}

/**
 * Puts the focus back after a dialog closed, unless another dialog or a menu holds it by now (the
 * dialog that the closing one opened keeps it, and so does a menu opened while the dialog faded
 * out, which taking the focus would close); false when there was nowhere to put it.
 */
export function returnFocus(place: ReturnPlace | undefined): boolean {
  if (document.activeElement?.closest(`${dialogs}, ${menuParts}`)) return true;
  return place !== undefined && (tryFocus(place.element) || tryFocus(place.fallback));
}
