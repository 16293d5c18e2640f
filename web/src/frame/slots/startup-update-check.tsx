/** The start-up update check with its own update dialog, mounted beside the workbench. */
export { StartupUpdateCheck as StartupUpdateCheckSlot } from '../../update/StartupUpdateCheck';
