/** The workspace view, in the middle panel while the explorer view is active. */
export function WorkspaceSlot() {
  return null;
}
