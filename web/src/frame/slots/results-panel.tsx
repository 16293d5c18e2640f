/** The results summary panel, in the right panel; it draws its own rail while closed. */
export function ResultsPanelSlot() {
  return null;
}
