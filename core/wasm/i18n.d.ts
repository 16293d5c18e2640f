// Dictionaries, translate, number text, the report vocabulary and the value formatters as the
// page sees them.

import type { AnalysisResult, ChainHeader, ChainRow, LocaleId, Specification, Verdict } from './engine';

/** A flat map from dotted key to message text. */
export type Dictionary = Readonly<Record<string, string>>;

/** The reports' own vocabulary in one language, fields in print order. */
export interface ReportStrings {
  reportTitle: string;
  projectReportTitle: string;
  unnamedProject: string;
  unnamedChain: string;
  project: string;
  exported: string;
  exportPdfDialogTitle: string;
  exportProjectPdfDialogTitle: string;
  exportPdfFailed: string;
  exportProjectPdfFailed: string;
  chainPdfFilenameSuffix: string;
  projectPdfFilenameSuffix: string;
  sectionChainInfo: string;
  sectionSpecTarget: string;
  sectionChainInput: string;
  sectionAnalysis: string;
  sectionDiagram: string;
  sectionProjectSummary: string;
  notes: string;
  conclusion: string;
  specRangePrefix: string;
  outcomeSummary: string;
  outcomeCapability: string;
  outcomeRangeVsTarget: string;
  noItems: string;
  chainCount: string;
  typeLinear: string;
  typeShaftHole: string;
  holePartPrefix: string;
  shaftPartPrefix: string;
  tableColType: string;
  tableColPart: string;
  tableColDescription: string;
  tableColDirection: string;
  tableColNominal: string;
  tableColTolerance: string;
  targetMode: string;
  targetModeLimits: string;
  targetModeGasket: string;
  gasketNominal: string;
  gasketTolerance: string;
  gasketMinCompression: string;
  gasketMaxCompression: string;
  specLower: string;
  specUpper: string;
  targetCpk: string;
  nominalGap: string;
  nominalGapPlain: string;
  worstCaseTolerance: string;
  rssTolerance: string;
  gasketCompressionMin: string;
  gasketCompressionMid: string;
  gasketCompressionMax: string;
  axis: string;
  interfaceId: string;
  description: string;
  drawingNo: string;
  owner: string;
  version: string;
  date: string;
  alignCenter: string;
  alignLeft: string;
  alignRight: string;
  /** Printed in place of the conclusion while a number field of the chain holds unreadable text. */
  unreadableInputs: string;
  /** Printed before the Cp fields that make σ infinite. */
  cpNotAboveZero: string;
  /** A row named by its number: "{no}" is filled in. */
  noticeRow: string;
  /** A row without a number, named by its place in the chain: "{position}" is filled in. */
  noticeRowAt: string;
}

/** Red, green, blue from 0 to 255. */
export type RgbColor = readonly [number, number, number];

/** A label and its display text, in this order. */
export type LabelValuePair = [label: string, value: string];

export interface CapabilityPair {
  label: string;
  value: string;
  /** Only Cp and Cpk carry a formula hint. */
  hint?: string;
}

export interface OutcomeSummaryOptions {
  plainLabels?: boolean;
}

/** What the formatters accept: numbers, "NA", absent values and, at the edges, texts. */
export type ReportInput = number | string | null | undefined;

export interface I18nExports {
  readonly defaultLocale: LocaleId;
  readonly dictionaries: Readonly<Record<LocaleId, Dictionary>>;
  /** Never throws for texts: unknown locale → English, unknown key → the key. */
  translate(locale: string, key: string, params?: Record<string, string | number>): string;
  // Report vocabulary; an absent locale reads as English, "zh" and "zh-CN" as Chinese.
  reportLocale(locale?: string | null): LocaleId;
  getReportStrings(locale?: string | null): ReportStrings;

  // Numbers. `digits` is a whole number from 0 to 100 (default 4); others throw a TypeError.
  toReportNumber(value: unknown): number | 'NA' | undefined;
  formatReportNumber(value: unknown, digits?: number): string;
  formatTolerance(value: unknown, digits?: number): string;
  textOrDash(value: unknown): string;
  formatDirection(direction?: number | null): '+1' | '-1' | '—';

  // Names and labels.
  projectDisplayName(name: string, locale?: string | null): string;
  alignmentLabel(row: Partial<ChainRow>, locale?: string | null): string;
  outcomeLabel(outcome?: Verdict | null): 'OK' | 'NOK' | 'NA';
  isNok(label: string): boolean;
  outcomeTextColor(label: string): RgbColor;
  readonly nokTextColor: RgbColor;
  readonly cpFormulaHint: string;
  readonly cpkFormulaHint: string;

  // Pair lists; records that are not objects throw a TypeError.
  chainInfoPairs(header: ChainHeader, locale?: string | null): LabelValuePair[];
  specificationPairs(specification: Specification, locale?: string | null): LabelValuePair[];
  capabilityPairs(analysis: AnalysisResult, locale?: string | null): CapabilityPair[];
  outcomeSummaryPairs(
    analysis: AnalysisResult,
    specification: Specification,
    locale?: string | null,
    options?: OutcomeSummaryOptions,
  ): LabelValuePair[];
}
