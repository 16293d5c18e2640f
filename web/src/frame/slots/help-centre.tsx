/** The help centre, in the middle panel while the help view is active. */
export function HelpCentreSlot() {
  return null;
}
