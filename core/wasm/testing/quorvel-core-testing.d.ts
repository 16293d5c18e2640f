// The test module (testing/bindings_testing.cpp): the core's functions that only the page's
// tests call. Load it beside the page's module; its functions take what theirs take.

import type { AnalysisResult, ChainWorkingCopy, QuorvelCoreOptions } from '../quorvel-core';

export interface QuorvelCoreTesting {
  /** analyzeChain through documents instead of the crossing: the reference it is tested against. */
  analyzeChainDocument(copy: ChainWorkingCopy): AnalysisResult;
  /** String(x) */
  jsNumberText(x: number): string;
  /** x.toFixed(digits) */
  jsFixedText(x: number, digits: number): string;
  /** e^x exactly as Math.exp gives it. */
  jsExp(x: number): number;
}

declare function createQuorvelCoreTesting(options?: QuorvelCoreOptions): Promise<QuorvelCoreTesting>;
export default createQuorvelCoreTesting;
