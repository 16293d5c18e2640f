// The inputs of the two reports: plain records, built anew for each export from one snapshot.
import type { AnalysisResult, ChainHeader, ChainRow, LocaleId, Specification } from '../core';
import type { SummaryRow } from './report-core';

export interface ChainReportData {
  /** As stored; printed through projectDisplayName. */
  projectName: string;
  chainLabel: string;
  header: ChainHeader;
  specification: Specification;
  chainRows: ChainRow[];
  analysis: AnalysisResult;
  /** None when the diagram would be empty. */
  diagramSvg?: string | null;
  /** None without valid statistics. */
  distributionChartSvg?: string | null;
  exportedAt: string;
  locale: LocaleId;
}

export interface ProjectReportData {
  projectName: string;
  /** The same text in the header, in every chain and in the footer. */
  exportedAt: string;
  summaryRows: SummaryRow[];
  chains: ChainReportData[];
  locale: LocaleId;
}

/** The platform's date-and-time text for the locale, as the export time is printed. */
export function formatExportTime(date: Date, locale: LocaleId): string {
  return date.toLocaleString(locale);
}
