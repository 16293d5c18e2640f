import type { DialogSlotProps } from './dialog-slot-props';

/** The project settings dialog, shown by the store's `projectSettingsOpen`. */
export function ProjectSettingsDialogSlot(_props: DialogSlotProps) {
  return null;
}
