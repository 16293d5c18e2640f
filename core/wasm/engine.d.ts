// The analysis engine's records and functions as the page sees them.

export type NumberOrNA = number | 'NA';
export type Verdict = 'OK' | 'NOT OK' | 'NA';
export type LocaleId = 'en-US' | 'zh-CN';
export type ShaftHoleAlign = 'left' | 'right' | 'center';
export type ShaftHoleOrder = 'hole-first' | 'shaft-first';

export interface ChainHeader {
  projectName: string;
  responsibleDesigners: string;
  date: string;
  calculatedInterface: string;
  axis: string;
  interfaceId: string;
  documentCode: string;
  version: string;
  notes: string;
}

export interface Specification {
  lowerLimit: NumberOrNA;
  upperLimit: NumberOrNA;
  gasketNominalGap: number | null;
  gasketTolerance: number | null;
  stackUpVariation: number | null;
  gasketMinCompressionPct: number | null;
  gasketMaxCompressionPct: number | null;
  objectiveType: 'limits' | 'gasket-compression';
  targetCpk: number | null;
}

export interface ChainRow {
  id: string;
  itemType: 'linear' | 'shaft-hole';
  no: number | null;
  partCode: string;
  description: string;
  shaftPartCode: string;
  shaftDescription: string;
  nominalDim: number | null;
  dimTolerance: number | null;
  direction: number;
  cp: number | null;
  holeNominal: number | null;
  holeTolerance: number | null;
  holeCp: number | null;
  shaftNominal: number | null;
  shaftTolerance: number | null;
  shaftCp: number | null;
  shaftHoleAlign?: ShaftHoleAlign;
  shaftHoleOrder?: ShaftHoleOrder;
}

export interface ChainWorkingCopy {
  header: ChainHeader;
  specification: Specification;
  chainRows: ChainRow[];
}

export interface RowMetrics {
  variance: number;
  stdDeviation: number;
  effectOnTotal: number;
}

export interface AnalysisResult {
  worstCaseTolerance: number;
  rssTolerance: number;
  rowMetrics: Record<string, RowMetrics>;
  nominalGap: number;
  analysisOutcome: Verdict;
  gasketCompressionWorstPct: NumberOrNA;
  gasketCompressionStatPct: NumberOrNA;
  gasketCompressionMinPct: NumberOrNA;
  gasketCompressionMidPct: NumberOrNA;
  gasketCompressionMaxPct: NumberOrNA;
  sigmaTotal: number;
  mean: number;
  cp: NumberOrNA;
  cpk: NumberOrNA;
  targetCpk: number;
  resultLowerWC: number;
  resultUpperWC: number;
  resultLowerRSS1Sigma: number;
  resultUpperRSS1Sigma: number;
  resultLowerRSS: number;
  resultUpperRSS: number;
}

export interface SpecLimits {
  lower: NumberOrNA;
  upper: NumberOrNA;
}

/** The fields of a chain diagram segment that place a shaft-and-hole pair. */
export interface HoleShaftSegment {
  start: number;
  end: number;
  shaftHoleAlign: string;
  shaftHoleOrder: string;
  holeNominal: number | null;
  shaftNominal: number | null;
}

export interface HoleShaftCenters {
  holeCenterMm: number;
  shaftCenterMm: number;
}

export interface OrderedRowCenters {
  firstRowCenterMm: number;
  secondRowCenterMm: number;
}

export interface HoleShaftSegmentGeometry extends HoleShaftCenters, OrderedRowCenters {
  segmentStartMm: number;
  segmentEndMm: number;
}

export interface HoleShaftGeometry extends HoleShaftSegmentGeometry {
  diagramFirstRowCenterMm: number;
  diagramSecondRowCenterMm: number;
  diagramShiftMm: number;
  diagramPathMm: [number, number, number];
}

export interface DiagramArrowSegment {
  fromMm: number;
  toMm: number;
  hasArrowhead: true;
}

export type RowLike = Partial<ChainRow>;

export interface EngineExports {
  // Functions that take a record throw a TypeError when it is not an object.
  analyzeChain(copy: ChainWorkingCopy): AnalysisResult;
  analyzeWorkingCopy(state: { header: unknown; specification: unknown; chainRows: unknown }): AnalysisResult;
  gasketSpecLimits(
    thickness: number | null,
    minPct: number | null,
    maxPct: number | null,
    gasketTolerance?: number | null,
  ): SpecLimits;
  getShaftHoleAlign(row: RowLike): ShaftHoleAlign;
  getShaftHoleOrder(row: RowLike): ShaftHoleOrder;
  shaftHoleAlignPatch(align: ShaftHoleAlign): { shaftHoleAlign: ShaftHoleAlign };
}
