import type { DialogSlotProps } from './dialog-slot-props';

/** Help ▸ About's dialog. */
export function AboutDialogSlot(_props: DialogSlotProps) {
  return null;
}
