import { useAppStore } from '../../model/store';
import { ProjectNameDialog, type ProjectDialogProps } from './project-name-dialog';

/** Creates a project with the seed chain, named with the typed text (trimmed by the store). */
export function NewProjectDialog({ open, onOpenChange }: ProjectDialogProps) {
  return (
    <ProjectNameDialog
      open={open}
      onOpenChange={onOpenChange}
      texts="newProject"
      inputId="new-project-name"
      initialName=""
      onSubmit={(name) => useAppStore.getState().newProject(name)}
    />
  );
}
