// The chart's texts as page text under its plot. The drawing scales with the panel, so texts
// drawn inside it shrink with it (5 px at the panel's default width); these keep their size, at
// the places the core found for them at the chart's width (clear of each other, each under its
// mark as far as the width allows).
import type { DistributionChartView } from '../core';

const lineHeight = 13;
const topGap = 3;

/**
 * The labels of `view` under a drawing shown `width` pixels wide, which fills the box above them;
 * takes whatever room they need below the drawing's own margin.
 */
export function ChartLabels({ view, width }: { view: DistributionChartView; width: number }) {
  const top = (width / view.width) * view.baseY + topGap;
  const lines = view.labels.reduce((count, { line }) => Math.max(count, line + 1), 0);
  const drawn = (width / view.width) * view.height;
  return (
    <div data-slot="chart-labels" style={{ height: width > 0 ? Math.max(0, top + lines * lineHeight - drawn) : 0 }}>
      {view.labels.map((label, i) => (
        <span
          key={i}
          data-chart-label=""
          className="absolute font-sans whitespace-nowrap"
          style={{
            color: label.fill,
            fontSize: view.labelSize,
            lineHeight: `${lineHeight}px`,
            left: label.left,
            top: top + label.line * lineHeight,
            // Placed once the chart's width is known.
            visibility: width > 0 ? undefined : 'hidden',
          }}
        >
          {label.text}
        </span>
      ))}
    </div>
  );
}
