/** The results summary panel, in the right panel; it draws its own rail while closed. */
export { ResultsSummaryPanel as ResultsPanelSlot } from '../../views/results/results-summary-panel';
