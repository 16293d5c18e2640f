// The report helpers as the page sees them.

import type { LocaleId } from './engine';
import type { Project } from './model';

/** One chain's line of the project summary; every field is display text. */
export interface SummaryRow {
  chainId: string;
  chainLabel: string;
  /** The trimmed interface description, else "—". */
  description: string;
  /** As it stands, else "—" when empty. */
  axis: string;
  nominalGap: string;
  worstCaseTolerance: string;
  rssTolerance: string;
  specLower: string;
  specUpper: string;
  cp: string;
  cpk: string;
  targetCpk: string;
  /** "OK", "NOK" or "NA". */
  outcome: string;
}

export interface PixelSize {
  width: number;
  height: number;
}

export interface ImageBox {
  maxWidthMm: number;
  maxHeightMm: number;
  centered?: boolean;
}

export interface ReportsExports {
  /** "{name}_{interfaceId or chain}_{suffix}.pdf" with < > : " / \ | ? * replaced by "_". */
  chainPdfFileName(projectName: string, interfaceId: string, locale?: LocaleId | string | null): string;
  projectPdfFileName(projectName: string, locale?: LocaleId | string | null): string;
  /** One row per chain, each from the chain's full analysis; throws for a chain that is not an object. */
  buildSummaryRows(project: Project, locale?: LocaleId | string | null): SummaryRow[];
  /** From the first viewBox, else width and height, else 800 × 200. */
  svgPixelSize(svg: string): PixelSize;
  /** As wide as the box allows unless that makes the image too tall; millimetres. */
  fitImageSize(pixels: PixelSize, box: ImageBox): { width: number; height: number };
}
