/** The start-up update check with its own update dialog, mounted beside the workbench. */
export function StartupUpdateCheckSlot() {
  return null;
}
