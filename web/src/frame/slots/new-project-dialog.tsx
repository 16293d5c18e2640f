import type { DialogSlotProps } from './dialog-slot-props';

/** File ▸ New Project's dialog; its confirmation replaces the open project. */
export function NewProjectDialogSlot(_props: DialogSlotProps) {
  return null;
}
