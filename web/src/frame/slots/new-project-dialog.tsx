import type { ComponentType } from 'react';
import type { DialogSlotProps } from './dialog-slot-props';

/** File ▸ New Project's dialog; its confirmation replaces the open project. */
export const NewProjectDialogSlot: ComponentType<DialogSlotProps> = () => null;
