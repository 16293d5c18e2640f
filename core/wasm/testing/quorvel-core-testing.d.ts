// The test module (testing/bindings_testing.cpp): the core's functions that only the page's
// tests call. Load it beside the page's module; its functions take what theirs take.

import type {
  AnalysisResult,
  ChainWorkingCopy,
  DiagramArrowSegment,
  HoleShaftGeometry,
  HoleShaftSegment,
  NumberOrNA,
  QuorvelCoreOptions,
  RowLike,
  RowMetrics,
} from '../quorvel-core';

export interface QuorvelCoreTesting {
  /** analyzeChain through documents instead of the crossing: the reference it is tested against. */
  analyzeChainDocument(copy: ChainWorkingCopy): AnalysisResult;
  /** String(x) */
  jsNumberText(x: number): string;
  /** x.toFixed(digits) */
  jsFixedText(x: number, digits: number): string;
  /** e^x exactly as Math.exp gives it. */
  jsExp(x: number): number;
  // The engine's row figures and pair geometry (bindings_engine_testing.cpp); a record that is
  // not an object is a TypeError.
  rowWorstCase(row: RowLike): number;
  rowMetricsOf(row: RowLike, totalVariance: number): RowMetrics;
  computeCpk(lsl: NumberOrNA, usl: NumberOrNA, mean: number, sigma: number): NumberOrNA;
  holeShaftDiagramGeometry(segment: HoleShaftSegment): HoleShaftGeometry;
  holeShaftArrowSegments(geometry: HoleShaftGeometry): DiagramArrowSegment[];
}

declare function createQuorvelCoreTesting(options?: QuorvelCoreOptions): Promise<QuorvelCoreTesting>;
export default createQuorvelCoreTesting;
