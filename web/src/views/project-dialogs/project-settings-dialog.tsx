import { useAppStore } from '../../model/store';
import { ProjectNameDialog, type ProjectDialogProps } from './project-name-dialog';

/** Renames the open project; the typed text is stored exactly as it stands. */
export function ProjectSettingsDialog({ open, onOpenChange }: ProjectDialogProps) {
  const storedName = useAppStore((s) => s.project.projectName);
  return (
    <ProjectNameDialog
      open={open}
      onOpenChange={onOpenChange}
      texts="projectSettings"
      inputId="project-settings-name"
      initialName={storedName}
      onSubmit={(name) => useAppStore.getState().setProjectName(name)}
    />
  );
}
