// The inputs of the two reports: plain records, built anew for each export from one snapshot.
import { core, type AnalysisResult, type ChainHeader, type ChainRow, type ChainWorkingCopy, type DiagramCut, type LocaleId, type Project, type Specification } from '../core';
import { chainInputNotice, chainsWithUnreadableText, noInputNotice, withNoticeVerdict, withWithheldOutcomes, type InputNotice } from '../model/input-notice';
import { copyKeepingTexts, type UnreadableText } from '../model/unreadable-texts';
import type { SummaryRow } from './report-core';

export interface ChainReportData {
  /** As stored; printed through projectDisplayName. */
  projectName: string;
  chainLabel: string;
  header: ChainHeader;
  specification: Specification;
  chainRows: ChainRow[];
  /** Its outcome "NA" while the notice withholds the verdict. */
  analysis: AnalysisResult;
  /** The fields whose input the figures could not use, printed with the conclusion; none when absent. */
  inputNotice?: InputNotice;
  /** None when the diagram would be empty. */
  diagramSvg?: string | null;
  /** Where the diagram may be cut across when it is printed over pages, in its units; none without a diagram. */
  diagramCuts?: DiagramCut[] | null;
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

/**
 * One chain's report data: its copy, its analysis and the drawings the core makes of them, and
 * the notice of its input (none unless given).
 */
export function chainReportDataOf(
  projectName: string,
  chainLabel: string,
  copy: ChainWorkingCopy,
  analysis: AnalysisResult,
  exportedAt: string,
  locale: LocaleId,
  inputNotice: InputNotice = noInputNotice,
): ChainReportData {
  const { lowerLimit, upperLimit } = copy.specification;
  return {
    projectName,
    chainLabel,
    header: copy.header,
    specification: copy.specification,
    chainRows: copy.chainRows,
    analysis: withNoticeVerdict(analysis, inputNotice),
    inputNotice,
    diagramSvg: core.renderChainDiagramMarkup(copy.chainRows, copy.specification, analysis, locale) ?? null,
    diagramCuts: core.chainDiagramCuts(copy.chainRows, copy.specification, analysis),
    distributionChartSvg: core.renderDistributionChartSvg(analysis, lowerLimit, upperLimit, locale) ?? null,
    exportedAt,
    locale,
  };
}

/**
 * The project report of a project snapshot: every chain analysed afresh, one export time; a chain
 * in which one of `unreadableTexts` stands has no verdict, in its summary line as in its body.
 */
export function projectReportDataOf(
  project: Project,
  exportedAt: string,
  locale: LocaleId,
  unreadableTexts: readonly UnreadableText[] = [],
): ProjectReportData {
  const withheld = chainsWithUnreadableText(unreadableTexts, project.chains);
  return {
    projectName: project.projectName,
    exportedAt,
    summaryRows: withWithheldOutcomes(core.buildSummaryRows(project, locale), withheld),
    chains: project.chains.map((chain) => {
      const copy = copyKeepingTexts(core.chainWorkingCopy(chain), chain.id, chain, unreadableTexts);
      const analysis = core.analyzeChain(copy);
      const notice = chainInputNotice(unreadableTexts, chain.id, copy, analysis);
      return chainReportDataOf(project.projectName, core.formatChainLabel(chain, locale), copy, analysis, exportedAt, locale, notice);
    }),
    locale,
  };
}
