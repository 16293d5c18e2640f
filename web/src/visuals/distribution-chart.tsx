// The distribution comparison chart of the results panel, drawn by the core with the theme's
// colour tokens; a placeholder while the analysis has no usable mean and spread.
import { useMemo } from 'react';
import { core, type AnalysisResult, type CapabilityMarkers, type NumberOrNA, type LocaleId } from '../core';
import { joinClassNames } from '../ui';
import { ChartLabels, chartTexts } from './chart-labels';
import './visuals.css';

export interface DistributionChartProps {
  analysis: AnalysisResult;
  lowerLimit: NumberOrNA;
  upperLimit: NumberOrNA;
  locale: LocaleId;
  className?: string;
}

export function DistributionChart({ analysis, lowerLimit, upperLimit, locale, className }: DistributionChartProps) {
  const markup = core.distributionChartMarkup(analysis, lowerLimit, upperLimit, locale);
  const texts = useMemo(() => (markup === undefined ? [] : chartTexts(markup)), [markup]);
  if (markup === undefined) {
    return (
      <div className={joinClassNames('quorvel-visual-empty quorvel-chart-empty', className)}>
        {core.translate(locale, 'chart.needValidStats')}
      </div>
    );
  }
  // The markup holds no user text; the core writes it escaped all the same. Its texts are shown
  // by the labels beside it, at a size that does not shrink with the drawing.
  return (
    <div className="quorvel-chart-frame">
      <div className={joinClassNames('quorvel-chart', className)} dangerouslySetInnerHTML={{ __html: markup }} />
      <ChartLabels texts={texts} />
    </div>
  );
}

export interface CapabilityMarkerLinesProps {
  markers: CapabilityMarkers;
  baseY: number;
  locale: LocaleId;
}

/** The ±3σ and target lines with the Cpk labels, as the chart draws them, for use inside an svg. */
export function CapabilityMarkerLines({ markers, baseY, locale }: CapabilityMarkerLinesProps) {
  return <g dangerouslySetInnerHTML={{ __html: core.capabilityMarkerLinesMarkup(markers, baseY, locale) }} />;
}
