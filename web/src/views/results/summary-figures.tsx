import { core, type AnalysisResult, type Specification } from '../../core';
import { useTranslate } from '../../model/use-translate';
import { formatPreviewNumber } from './preview-text';
import { SummaryValueRow, type SummaryValueRowProps } from './summary-value-row';

function FigureLines({ lines }: { lines: SummaryValueRowProps[] }) {
  return (
    <div className="flex flex-col gap-2">
      {lines.map((line) => (
        <SummaryValueRow key={line.label} {...line} />
      ))}
    </div>
  );
}

/** μ, worst case and RSS σ, and in gasket mode the three compression figures. */
export function SummaryFigures({ analysis, specification }: { analysis: AnalysisResult; specification: Specification }) {
  const t = useTranslate();
  const lines: SummaryValueRowProps[] = [
    { label: t('preview.nominalResult'), value: formatPreviewNumber(analysis.nominalGap) },
    { label: t('preview.worstCase'), value: core.formatTolerance(analysis.worstCaseTolerance) },
    { label: t('preview.rss'), value: core.formatTolerance(analysis.rssTolerance) },
  ];
  if (specification.objectiveType === 'gasket-compression') {
    lines.push(
      { label: t('preview.gasketMin'), value: formatPreviewNumber(analysis.gasketCompressionMinPct, 2) },
      { label: t('preview.gasketMid'), value: formatPreviewNumber(analysis.gasketCompressionMidPct, 2) },
      { label: t('preview.gasketMax'), value: formatPreviewNumber(analysis.gasketCompressionMaxPct, 2) },
    );
  }
  return <FigureLines lines={lines} />;
}

/** Cp and Cpk with their formulas, and the target Cpk the outcome was judged against. */
export function CapabilityFigures({ analysis }: { analysis: AnalysisResult }) {
  const t = useTranslate();
  return (
    <FigureLines
      lines={[
        { label: 'Cp', hint: core.cpFormulaHint, value: formatPreviewNumber(analysis.cp, 2) },
        { label: 'Cpk', hint: core.cpkFormulaHint, value: formatPreviewNumber(analysis.cpk, 2) },
        { label: t('preview.targetCpk'), value: formatPreviewNumber(analysis.targetCpk, 2) },
      ]}
    />
  );
}
