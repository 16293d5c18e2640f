/** The project settings dialog, shown by the store's `projectSettingsOpen`. */
export { ProjectSettingsDialog as ProjectSettingsDialogSlot } from '../../views/project-dialogs/project-settings-dialog';
