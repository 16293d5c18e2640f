import type { DialogSlotProps } from './dialog-slot-props';

/** File ▸ Project Summary's dialog over the live project. */
export function ProjectSummaryDialogSlot(_props: DialogSlotProps) {
  return null;
}
