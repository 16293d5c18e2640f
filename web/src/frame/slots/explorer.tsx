/** The explorer sidebar, in the left panel on the sidebar background. */
export function ExplorerSlot() {
  return null;
}
