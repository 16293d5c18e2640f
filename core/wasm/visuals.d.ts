// The chain diagram and the distribution chart as the page sees them: drawings as markup text,
// their model, layout and geometry as plain records.

import type { AnalysisResult, ChainRow, NumberOrNA, LocaleId, ShaftHoleAlign, ShaftHoleOrder, Specification } from './engine';

/** One included row of the chain along the diagram's millimetre axis. */
export interface DiagramSegment {
  id: string;
  label: string;
  value: number;
  signedValue: number;
  start: number;
  end: number;
  itemType: 'linear' | 'shaft-hole';
  holeNominal: number | null;
  shaftNominal: number | null;
  shaftHoleAlign: ShaftHoleAlign;
  shaftHoleOrder: ShaftHoleOrder;
}

export interface ChainDiagramModel {
  segments: DiagramSegment[];
  totalSigned: number;
  nominalTotalSigned: number;
  nominalGap: number | null;
  specLower: NumberOrNA;
  specUpper: NumberOrNA;
  isEmpty: boolean;
}

export interface DiagramRow {
  sign: 1 | -1;
  segments: DiagramSegment[];
  rowIndex: number;
  isShaftHole: boolean;
}

export interface DiagramLayout {
  width: number;
  height: number;
  padding: { top: number; right: number; bottom: number; left: number };
  originMm: number;
  /** The horizontal range relative to the origin: x = left + (mm − originMm − chainMin) / span × inner width. */
  chainMin: number;
  span: number;
  rows: DiagramRow[];
  summaryY: number;
}

export interface DiagramCut {
  y: number;
  /** Else between two further label lines of one row. */
  betweenRows: boolean;
}

export interface SegmentVisualExtent {
  visualStart: number;
  visualEnd: number;
  holeCenterMm?: number;
}

/** The analysis figures the diagram reads. */
export type DiagramAnalysis = Partial<Pick<AnalysisResult, 'nominalGap' | 'worstCaseTolerance' | 'rssTolerance'>>;
/** The analysis figures the chart reads. */
export type ChartAnalysis = Partial<Pick<AnalysisResult, 'mean' | 'sigmaTotal' | 'cpk' | 'targetCpk'>>;

/** A kind of element of a drawing: its tag and the names of its attributes, in order. */
export interface DrawingKind {
  tag: string;
  names: readonly string[];
}

/**
 * A drawing's element tree. For each element in document order (an element, then its
 * children), `shape` holds two numbers, its kind and its count of children, and `bytes` its
 * text and then the value of each attribute its kind names, each followed by a NUL. The bytes
 * are ASCII: a character beyond it, and U+0001, is written as U+0001, its code point in
 * hexadecimal and a semicolon; a NUL inside a piece is written as U+FFFD. The module uses the
 * memory of `bytes` and `shape` again for a later tree: read them only while `isCurrent()`.
 */
export interface DrawingTree {
  kinds: readonly DrawingKind[];
  bytes: Uint8Array;
  shape: Int32Array;
  /** Whether `bytes` and `shape` still hold this tree: a few more trees may be made meanwhile. */
  isCurrent(): boolean;
}

/** The caption's text and its font size in the drawing's units. */
export interface DiagramCaption {
  text: string;
  fontSize: number;
}

/** The diagram drawn for the screen: its size in drawing units, and its caption apart. */
export interface ChainDiagramDrawing {
  width: number;
  height: number;
  /** The svg element at the layout's size, without its caption. */
  svg: DrawingTree;
  /** The caption (the worst-case and RSS tolerances), the drawing's last element. */
  caption: DrawingTree;
}

export interface CapabilityMarkers {
  minus3SigmaX: number;
  plus3SigmaX: number;
  cpk: number;
  limitingSide: 'lower' | 'upper';
  targetLowerX: number | null;
  targetUpperX: number | null;
  targetCpk: number | null;
  lowerX: number | null;
  upperX: number | null;
}

export interface DistributionGeometry {
  lower: number | null;
  upper: number | null;
  baseY: number;
  area: string;
  leftArea: string | null;
  centerArea: string | null;
  rightArea: string | null;
  lowerX: number | null;
  upperX: number | null;
  meanX: number;
  mean: number;
  capabilityMarkers: CapabilityMarkers | null;
}

/** Value to x and to the curve's y: x = 14 + (v − xMin) / span × 292. */
export interface ChartMapping {
  xMin: number;
  span: number;
  mean: number;
  sigma: number;
}

export interface ChartPoint {
  value: number;
  x: number;
  y: number;
}

/** A drawn piece of the chart: an SVG element's name and its attributes. */
export interface ChartShape {
  tag: string;
  attributes: Record<string, string>;
}

/** A text of the chart, set as page text under its plot: its left edge in pixels and its line. */
export interface ChartLabel {
  text: string;
  fill: string;
  left: number;
  line: number;
}

export interface DistributionChartView {
  viewBox: string;
  /** The view box's size and the plot's base line, in view units. */
  width: number;
  height: number;
  baseY: number;
  /** The labels' text size in pixels, the size their places were found for. */
  labelSize: number;
  ariaLabel: string;
  /** In painting order; the texts stand in `labels`. */
  shapes: ChartShape[];
  labels: ChartLabel[];
}

export interface VisualsExports {
  segmentValue(row: ChainRow): number;
  segmentSign(row: ChainRow): 1 | -1;
  buildChainDiagramModel(chainRows: readonly ChainRow[], specification: Specification, nominalGap?: number | null): ChainDiagramModel;
  groupDiagramRows(segments: readonly DiagramSegment[]): DiagramRow[];
  holeRadius(segment: DiagramSegment): number;
  segmentVisualExtent(segments: readonly DiagramSegment[], index: number): SegmentVisualExtent;
  chainVisualEnd(segments: readonly DiagramSegment[]): number;
  layoutChainDiagram(model: ChainDiagramModel, width?: number): DiagramLayout;
  formatDiagramNumber(value: number): string;
  signedSegmentLabel(segment: DiagramSegment): string;
  fitSegmentLabel(segment: DiagramSegment): string;
  /** The diagram as standalone SVG markup at its natural size; undefined when no row has content. */
  renderChainDiagramMarkup(chainRows: readonly ChainRow[], specification: Specification, analysis: DiagramAnalysis, locale?: LocaleId): string | undefined;
  /**
   * Where the markup of `renderChainDiagramMarkup` may be cut across when it is printed over
   * pages, top to bottom in its units: between drawing rows, or between further label lines of a
   * row too tall for a page; empty when no row has content.
   */
  chainDiagramCuts(chainRows: readonly ChainRow[], specification: Specification, analysis: DiagramAnalysis): DiagramCut[];
  /** The diagram for the screen, model, layout and drawing in one call; undefined when no row has content. */
  drawChainDiagram(chainRows: readonly ChainRow[], specification: Specification, analysis: DiagramAnalysis, locale?: LocaleId): ChainDiagramDrawing | undefined;
  /** The diagram's caption at a layout's width (the drawing's `width`), for a change of the tolerances alone. */
  chainDiagramCaption(analysis: DiagramAnalysis, layoutWidth: number, locale?: LocaleId): DiagramCaption;
  /** The row fields the diagram reads: an edit of any other field leaves the drawing as it is. */
  readonly diagramRowFields: readonly (keyof ChainRow)[];

  buildDistributionGeometry(analysis: ChartAnalysis, lowerLimit?: NumberOrNA | null, upperLimit?: NumberOrNA | null): DistributionGeometry | null;
  computeCapabilityMarkers(
    mean: number, sigma: number, lower: number | null, upper: number | null, cpk: number | 'NA', targetCpk: number | null,
    mapping: ChartMapping, lowerX?: number | null, upperX?: number | null,
  ): CapabilityMarkers | null;
  insertBreakpoints(points: readonly ChartPoint[], values: readonly number[], mapping: ChartMapping): ChartPoint[];
  areaPath(points: readonly ChartPoint[], baseY: number, from: number, to: number, firstX: number, lastX: number): string | null;
  /** The chart as standalone SVG text; undefined without a usable mean and σ. */
  renderDistributionChartSvg(analysis: ChartAnalysis, lowerLimit?: NumberOrNA | null, upperLimit?: NumberOrNA | null, locale?: LocaleId): string | undefined;
  /**
   * The chart as the page shows it (theme colours as CSS variables), its labels placed for a chart
   * shown `widthPx` pixels wide; undefined without a usable mean and σ.
   */
  distributionChartView(analysis: ChartAnalysis, lowerLimit?: NumberOrNA | null, upperLimit?: NumberOrNA | null, locale?: LocaleId, widthPx?: number): DistributionChartView | undefined;
  formatChartNumber(value: number): string;
}
