// The inputs of the two reports: plain records, built anew for each export from one snapshot.
import { core, type AnalysisResult, type ChainHeader, type ChainRow, type ChainWorkingCopy, type LocaleId, type Project, type Specification } from '../core';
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

/** One chain's report data: its copy, its analysis and the drawings the core makes of them. */
export function chainReportDataOf(
  projectName: string,
  chainLabel: string,
  copy: ChainWorkingCopy,
  analysis: AnalysisResult,
  exportedAt: string,
  locale: LocaleId,
): ChainReportData {
  const { lowerLimit, upperLimit } = copy.specification;
  return {
    projectName,
    chainLabel,
    header: copy.header,
    specification: copy.specification,
    chainRows: copy.chainRows,
    analysis,
    diagramSvg: core.renderChainDiagramMarkup(copy.chainRows, copy.specification, analysis, locale) ?? null,
    distributionChartSvg: core.renderDistributionChartSvg(analysis, lowerLimit, upperLimit, locale) ?? null,
    exportedAt,
    locale,
  };
}

/** The project report of a project snapshot: every chain analysed afresh, one export time. */
export function projectReportDataOf(project: Project, exportedAt: string, locale: LocaleId): ProjectReportData {
  return {
    projectName: project.projectName,
    exportedAt,
    summaryRows: core.buildSummaryRows(project, locale),
    chains: project.chains.map((chain) => {
      const copy = core.chainWorkingCopy(chain);
      return chainReportDataOf(project.projectName, core.formatChainLabel(chain, locale), copy, core.analyzeChain(copy), exportedAt, locale);
    }),
    locale,
  };
}
