/** The explorer sidebar, in the left panel on the sidebar background. */
export { ExplorerSidebar as ExplorerSlot } from '../../views/explorer/explorer-sidebar';
