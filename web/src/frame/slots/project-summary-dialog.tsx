import type { ComponentType } from 'react';
import { ProjectSummaryDialog } from '../../views/project-summary/project-summary-dialog';
import type { DialogSlotProps } from './dialog-slot-props';

/** File ▸ Project Summary's dialog over the live project. */
export const ProjectSummaryDialogSlot: ComponentType<DialogSlotProps> = ProjectSummaryDialog;
