import type { ComponentType } from 'react';
import type { DialogSlotProps } from './dialog-slot-props';

/** The project settings dialog, shown by the store's `projectSettingsOpen`. */
export const ProjectSettingsDialogSlot: ComponentType<DialogSlotProps> = () => null;
