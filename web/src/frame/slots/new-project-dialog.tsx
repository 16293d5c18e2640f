/** File ▸ New Project's dialog; its confirmation replaces the open project. */
export { NewProjectDialog as NewProjectDialogSlot } from '../../views/project-dialogs/new-project-dialog';
