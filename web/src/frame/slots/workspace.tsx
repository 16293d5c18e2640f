/** The workspace view, in the middle panel while the explorer view is active. */
export { WorkspaceView as WorkspaceSlot } from '../../views/workspace/workspace-view';
