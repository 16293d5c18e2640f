/** What the menubar passes to each dialog it mounts. */
export interface DialogSlotProps {
  open: boolean;
  onOpenChange(open: boolean): void;
}
