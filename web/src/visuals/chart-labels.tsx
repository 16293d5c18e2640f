// The chart's texts as page text under its plot. The drawing scales with the panel, so texts
// drawn inside it shrink with it (5 px at the panel's default width); these stay at 10 px and
// are placed so that none covers another, each under its mark.
import { useLayoutEffect, useMemo, useRef, useState } from 'react';
import { lineCount, placeLabels, type PlacedLabel } from './label-placement';

/** One text of the core's chart markup: where it stands in the view box, its colour and words. */
export interface ChartText {
  x: number;
  y: number;
  fill: string;
  text: string;
}

// The view box of the chart's markup, and the base line of its plot.
const viewWidth = 320;
const viewHeight = 168;
const baseY = 124;
// The capability labels stand lower in the drawing than the limits and the mean.
const capabilityLabelY = 140;
const lineHeight = 13;
const topGap = 3;

/** The texts of the markup, in drawing order. */
export function chartTexts(markup: string): ChartText[] {
  const doc = new DOMParser().parseFromString(markup, 'image/svg+xml');
  return [...doc.querySelectorAll('text')].map((element) => ({
    x: Number(element.getAttribute('x')),
    y: Number(element.getAttribute('y')),
    fill: element.getAttribute('fill') ?? 'currentColor',
    text: element.textContent ?? '',
  }));
}

/** The limits and the mean first, then the capability labels, each group in drawing order. */
function placementOrder(texts: readonly ChartText[]): number[] {
  const indexes = texts.map((_, index) => index);
  const lower = (i: number) => (texts[i]!.y > capabilityLabelY ? 1 : 0);
  return indexes.sort((a, b) => lower(a) - lower(b) || a - b);
}

/**
 * The markup's drawing with the texts laid under it. Needs a box that the drawing fills at its
 * full width; adds below it whatever room the labels need beyond the drawing's own margin.
 */
export function ChartLabels({ texts }: { texts: readonly ChartText[] }) {
  const box = useRef<HTMLDivElement>(null);
  const labels = useRef<(HTMLSpanElement | null)[]>([]);
  const [width, setWidth] = useState(0);
  const [placed, setPlaced] = useState<PlacedLabel[]>([]);
  const order = useMemo(() => placementOrder(texts), [texts]);

  useLayoutEffect(() => {
    const element = box.current?.parentElement;
    if (!element || typeof ResizeObserver === 'undefined') return;
    const measure = () => setWidth(element.getBoundingClientRect().width);
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  useLayoutEffect(() => {
    if (width <= 0) return;
    const anchors = order.map((i) => ({
      center: (texts[i]!.x / viewWidth) * width,
      width: labels.current[i]?.getBoundingClientRect().width ?? 0,
      minLine: texts[i]!.y > capabilityLabelY ? 1 : 0,
    }));
    const inOrder = placeLabels(anchors, width);
    const byText: PlacedLabel[] = [];
    order.forEach((textIndex, position) => (byText[textIndex] = inOrder[position]!));
    setPlaced(byText);
  }, [texts, order, width]);

  const top = (width / viewWidth) * baseY + topGap;
  const needed = top + lineCount(placed) * lineHeight;
  const drawn = (width / viewWidth) * viewHeight;
  return (
    <div ref={box} data-slot="chart-labels" style={{ height: Math.max(0, needed - drawn) }}>
      {texts.map((label, i) => (
        <span
          key={i}
          ref={(element) => void (labels.current[i] = element)}
          data-chart-label=""
          className="absolute text-[10px] leading-[13px] whitespace-nowrap"
          style={{
            color: label.fill,
            left: placed[i]?.left ?? 0,
            top: top + (placed[i]?.line ?? 0) * lineHeight,
            visibility: placed[i] ? undefined : 'hidden',
          }}
        >
          {label.text}
        </span>
      ))}
    </div>
  );
}
