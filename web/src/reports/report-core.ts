// The core functions the reports build on, in one place.
import { core, type QuorvelCore } from '../core';
import type { Project } from '../core';

/** One chain's line of the project summary; every field is display text. */
export interface SummaryRow {
  chainId: string;
  chainLabel: string;
  description: string;
  axis: string;
  nominalGap: string;
  worstCaseTolerance: string;
  rssTolerance: string;
  specLower: string;
  specUpper: string;
  cp: string;
  cpk: string;
  targetCpk: string;
  outcome: string;
}

export interface PixelSize {
  width: number;
  height: number;
}

export interface ImageBox {
  maxWidthMm: number;
  maxHeightMm: number;
  centered: boolean;
}

export interface ReportsExports {
  svgPixelSize(svg: string): PixelSize;
  fitImageSize(pixels: PixelSize, box: ImageBox): { width: number; height: number };
  chainPdfFileName(projectName: string, interfaceId: string, locale?: string | null): string;
  projectPdfFileName(projectName: string, locale?: string | null): string;
  buildSummaryRows(project: Project, locale: string): SummaryRow[];
}

export const reportCore = core as QuorvelCore & ReportsExports;
