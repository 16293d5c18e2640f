import type { ComponentType } from 'react';
import type { DialogSlotProps } from './dialog-slot-props';

/** Help ▸ About's dialog. */
export const AboutDialogSlot: ComponentType<DialogSlotProps> = () => null;
