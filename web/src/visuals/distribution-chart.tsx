// The distribution comparison chart of the results panel, drawn by the core with the theme's
// colour tokens; a placeholder while the analysis has no usable mean and spread.
import { useCallback, useLayoutEffect, useRef, useState } from 'react';
import { flushSync } from 'react-dom';
import { core, type AnalysisResult, type ChartShape, type NumberOrNA, type LocaleId } from '../core';
import { joinClassNames } from '../ui';
import { ChartLabels } from './chart-labels';
import { setSvgShapes } from './svg-shapes';
import './visuals.css';

interface DistributionChartProps {
  analysis: AnalysisResult;
  lowerLimit: NumberOrNA;
  upperLimit: NumberOrNA;
  locale: LocaleId;
  className?: string;
}

/**
 * The width in pixels of the element given to the returned ref, as the resize observer reports it
 * after each layout: never a layout of its own.
 */
function useObservedWidth(): [number, (element: HTMLElement | null) => () => void] {
  const [width, setWidth] = useState(0);
  const observe = useCallback((element: HTMLElement | null) => {
    if (!element || typeof ResizeObserver === 'undefined') return () => {};
    // Set before the frame paints, so the labels are first shown at their places.
    const observer = new ResizeObserver(([entry]) => flushSync(() => setWidth(entry!.contentRect.width)));
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  return [width, observe];
}

/** The chart's drawing: the core's shapes, changed in place where they differ. */
function ChartDrawing({ shapes, viewBox, ariaLabel, className }: { shapes: readonly ChartShape[]; viewBox: string; ariaLabel: string; className?: string }) {
  const svg = useRef<SVGSVGElement>(null);
  useLayoutEffect(() => {
    if (svg.current) setSvgShapes(svg.current, shapes);
  }, [shapes]);
  return (
    <div className={joinClassNames('quorvel-chart', className)}>
      <svg ref={svg} xmlns="http://www.w3.org/2000/svg" viewBox={viewBox} role="img" aria-label={ariaLabel} />
    </div>
  );
}

export function DistributionChart({ analysis, lowerLimit, upperLimit, locale, className }: DistributionChartProps) {
  const [width, frame] = useObservedWidth();
  const view = core.distributionChartView(analysis, lowerLimit, upperLimit, locale, width);
  if (view === undefined) {
    return (
      <div className={joinClassNames('quorvel-visual-empty quorvel-chart-empty', className)}>
        {core.translate(locale, 'chart.needValidStats')}
      </div>
    );
  }
  return (
    <div ref={frame} className="quorvel-chart-frame">
      <ChartDrawing shapes={view.shapes} viewBox={view.viewBox} ariaLabel={view.ariaLabel} className={className} />
      <ChartLabels view={view} width={width} />
    </div>
  );
}
