/** The result of Help ▸ Check for Updates that the menubar's update dialog shows. */
export type { UpdateAvailable as MenuUpdateResult } from '../../update';

/** The menubar's update dialog; renders nothing without a result. */
export { UpdateDialog as UpdateDialogSlot } from '../../update/UpdateDialog';
