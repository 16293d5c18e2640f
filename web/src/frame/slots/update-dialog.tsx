import type { ComponentType } from 'react';
import type { DialogSlotProps } from './dialog-slot-props';

/** The result of Help ▸ Check for Updates that the menubar's update dialog shows. */
export type MenuUpdateResult = unknown;

/** The menubar's update dialog; renders nothing without a result. */
export const UpdateDialogSlot: ComponentType<DialogSlotProps & { result: MenuUpdateResult | undefined }> = () => null;
