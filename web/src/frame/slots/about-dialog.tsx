/** Help ▸ About's dialog. */
export { AboutDialog as AboutDialogSlot } from '../../update/AboutDialog';
