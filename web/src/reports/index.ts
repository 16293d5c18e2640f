// PDF reports. Builders take a snapshot of the data as argument, never the store.
export { exportChainPdf } from './chain-report';
export { exportProjectPdf } from './project-report';
export { PdfExportError } from './pdf-export-error';
export { chainReportDataOf, formatExportTime, projectReportDataOf, type ChainReportData, type ProjectReportData } from './report-data';
export { countOutcomes, isCenteredSummaryKey, summaryColumns, type SummaryColumn } from './project-summary';
export type { SummaryRow } from './report-core';
