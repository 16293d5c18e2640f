// The chain diagram in the workspace's lower pane: title, zoom controls, and the core's drawing
// fitted to the pane. Everything drawn comes from the core; this view only sizes and scrolls it.
import { memo, startTransition, useEffect, useLayoutEffect, useMemo, useRef, useState, type Dispatch, type ReactNode, type SetStateAction } from 'react';
import { flushSync } from 'react-dom';
import { core, type AnalysisResult, type ChainRow, type LocaleId, type Specification } from '../core';
import { Button, joinClassNames, Tooltip, TooltipContent, TooltipTrigger } from '../ui';
import { captionOverlay, captionStart, withoutCaption } from './diagram-caption';
import { sameDiagramRowsOr } from './diagram-rows';
import { ResetZoomIcon, ZoomInIcon, ZoomOutIcon } from './icons';
import { patchMarkup } from './markup-patch';
import { drawingRoom, fitFactor, isNewMeasurement, maxZoom, minZoom, zoomedIn, zoomedOut, zoomPercentText, type PaneSize } from './zoom';
import './visuals.css';

export interface ChainDiagramPanelProps {
  chainRows: readonly ChainRow[];
  specification: Specification;
  analysis: AnalysisResult;
  locale: LocaleId;
  className?: string;
}

/** The zoom buttons and the percentage: left alone by the keystrokes that redraw the drawing. */
const ZoomControls = memo(function ZoomControls(props: { zoom: number; locale: LocaleId; onZoom: Dispatch<SetStateAction<number>> }) {
  const { zoom, locale, onZoom: setZoom } = props;
  return (
    <div className="quorvel-diagram-controls">
      <ZoomButton label={core.translate(locale, 'chain.zoomOut')} disabled={zoom <= minZoom} onClick={() => setZoom(zoomedOut)}>
        <ZoomOutIcon />
      </ZoomButton>
      <span className="quorvel-zoom-percent">{zoomPercentText(zoom)}</span>
      <ZoomButton label={core.translate(locale, 'chain.zoomIn')} disabled={zoom >= maxZoom} onClick={() => setZoom(zoomedIn)}>
        <ZoomInIcon />
      </ZoomButton>
      <ZoomButton label={core.translate(locale, 'chain.resetZoom')} disabled={zoom === 1} onClick={() => setZoom(1)}>
        <ResetZoomIcon />
      </ZoomButton>
    </div>
  );
});

function ZoomButton(props: { label: string; disabled: boolean; onClick(): void; children: ReactNode }) {
  return (
    <Tooltip>
      <TooltipTrigger asChild>
        <Button
          type="button"
          variant="ghost"
          size="icon-xs"
          aria-label={props.label}
          disabled={props.disabled}
          onClick={props.onClick}
        >
          {props.children}
        </Button>
      </TooltipTrigger>
      <TooltipContent>{props.label}</TooltipContent>
    </Tooltip>
  );
}

interface DrawingProps {
  /** The core's drawing, its caption aside where `captionAt` says where that starts. */
  drawing: string;
  captionAt: number | undefined;
  caption: string;
}

/**
 * The core's drawing, patched in place before the frame paints, with its caption laid over it
 * as a drawing of its own: a tolerance keystroke changes the small one alone.
 */
function DrawingMarkup({ drawing, captionAt, caption }: DrawingProps) {
  const drawingRef = useRef<HTMLDivElement>(null);
  const captionRef = useRef<HTMLDivElement>(null);
  // The same text while only the caption changes, so that patching it is one comparison.
  const uncaptioned = useMemo(() => (captionAt === undefined ? drawing : withoutCaption(drawing, captionAt)), [drawing, captionAt]);
  useLayoutEffect(() => {
    // The core escapes every text it writes, part codes included.
    if (!drawingRef.current || !captionRef.current) return;
    patchMarkup(drawingRef.current, uncaptioned);
    patchMarkup(captionRef.current, captionAt === undefined ? '' : captionOverlay(drawing, caption));
  }, [uncaptioned, drawing, captionAt, caption]);
  return (
    <>
      <div ref={drawingRef} className="quorvel-diagram-layer" />
      <div ref={captionRef} className="quorvel-diagram-layer" />
    </>
  );
}

/** What the scroll box takes of the pane around the drawing: border, scroll-bar gutter, padding. */
function scrollBoxChrome(pane: HTMLElement, scroll: HTMLElement | null, center: HTMLElement | null): PaneSize {
  if (!scroll || !center) return { width: 0, height: 0 };
  const padding = getComputedStyle(center);
  const across = (parseFloat(padding.paddingLeft) || 0) + (parseFloat(padding.paddingRight) || 0);
  const down = (parseFloat(padding.paddingTop) || 0) + (parseFloat(padding.paddingBottom) || 0);
  // The gutter is always kept, so the width taken is the same with or without a scroll bar; a
  // horizontal bar shows only when zoomed in, so only the borders count downwards.
  return { width: pane.clientWidth - scroll.clientWidth + across, height: 2 * scroll.clientTop + down };
}

export function ChainDiagramPanel({ chainRows, specification, analysis, locale, className }: ChainDiagramPanelProps) {
  const [zoom, setZoom] = useState(1);
  // At a start the page is drawn first and the drawing in the render after it: the page's first
  // layout stays small, and a long chain's drawing is styled and laid out once, on its own.
  const [started, setStarted] = useState(false);
  useEffect(() => startTransition(() => setStarted(true)), []);
  // Unknown until the pane is first measured: the drawing waits for it, so that a start draws
  // a large chain once, already fitted, rather than once unfitted and again fitted.
  const [pane, setPane] = useState<PaneSize | undefined>(undefined);
  const paneRef = useRef<HTMLDivElement>(null);
  const scrollRef = useRef<HTMLDivElement>(null);
  const centerRef = useRef<HTMLDivElement>(null);
  const { nominalGap, worstCaseTolerance, rssTolerance } = analysis;

  // The same list while only fields the diagram does not draw change (a tolerance, a Cp).
  const lastRows = useRef<readonly ChainRow[] | undefined>(undefined);
  const diagramRows = sameDiagramRowsOr(lastRows.current, chainRows);
  useEffect(() => {
    lastRows.current = diagramRows;
  });

  // Recomputed only when the drawn rows, the specification or the nominal gap change.
  const layout = useMemo(() => {
    const model = core.buildChainDiagramModel(diagramRows, specification, nominalGap);
    return model.isEmpty ? undefined : core.layoutChainDiagram(model);
  }, [diagramRows, specification, nominalGap]);
  // Changes only when the measurement or the layout changes.
  const fit = useMemo(() => pane && fitFactor(pane, layout), [pane, layout]);
  const isEmpty = layout === undefined;

  // Measure the pane while a diagram is shown, less the scroll box's own border, gutter and
  // padding, so that at 100 % the drawing fits without scrolling; small changes are ignored.
  // The observer reports a new size before the browser paints it (the panel group settles its
  // sizes only after the first layout), and the drawing is fitted to it at once, so no frame
  // shows it unfitted.
  useLayoutEffect(() => {
    const element = paneRef.current;
    if (isEmpty || !element) return;
    const measure = () => {
      const pane = { width: element.clientWidth, height: element.clientHeight };
      const measured = drawingRoom(pane, scrollBoxChrome(element, scrollRef.current, centerRef.current));
      setPane((stored) => (!stored || isNewMeasurement(stored, measured) ? measured : stored));
    };
    measure();
    const observer = new ResizeObserver(() => flushSync(measure));
    observer.observe(element);
    return () => observer.disconnect();
  }, [isEmpty]);

  // Control and the wheel zoom instead of scrolling; the listener is not passive so that it may
  // stop the scroll.
  useEffect(() => {
    const element = scrollRef.current;
    if (isEmpty || !element) return;
    const onWheel = (event: WheelEvent) => {
      if (!event.ctrlKey) return;
      event.preventDefault();
      setZoom((current) => (event.deltaY > 0 ? zoomedOut(current) : zoomedIn(current)));
    };
    element.addEventListener('wheel', onWheel, { passive: false });
    return () => element.removeEventListener('wheel', onWheel);
  }, [isEmpty]);

  const svgProps = useMemo(
    () =>
      layout && fit !== undefined && started
        ? {
            chainRows: diagramRows,
            specification,
            locale,
            width: layout.width * fit * zoom,
            height: layout.height * fit * zoom,
          }
        : undefined,
    [layout, fit, started, zoom, diagramRows, specification, locale],
  );
  // The rows, limits and sum: drawn again only when something besides the tolerances changes.
  const drawing = useMemo(
    () => svgProps && core.renderChainDiagramSvg({ ...svgProps, analysis: { nominalGap } }),
    [svgProps, nominalGap],
  );
  // The caption with the tolerances, redrawn alone on a tolerance keystroke.
  const captionAt = useMemo(() => (drawing === undefined ? undefined : captionStart(drawing)), [drawing]);
  const shown = useMemo((): DrawingProps | undefined => {
    if (!layout || !svgProps || drawing === undefined) return undefined;
    const tolerances = { nominalGap, worstCaseTolerance, rssTolerance };
    if (captionAt !== undefined) {
      return { drawing, captionAt, caption: core.renderChainDiagramCaption(layout, tolerances, locale) };
    }
    const whole = core.renderChainDiagramSvg({ ...svgProps, analysis: tolerances });
    return whole === undefined ? undefined : { drawing: whole, captionAt: undefined, caption: '' };
  }, [layout, svgProps, drawing, captionAt, nominalGap, worstCaseTolerance, rssTolerance, locale]);

  const title = (
    <h3 className="quorvel-diagram-title">{core.translate(locale, 'chain.diagramTitle')}</h3>
  );
  if (isEmpty || (svgProps !== undefined && shown === undefined)) {
    return (
      <div className={joinClassNames('quorvel-diagram-panel', className)}>
        <div className="quorvel-diagram-header">{title}</div>
        <div className="quorvel-visual-empty quorvel-diagram-empty">
          {core.translate(locale, 'chain.diagramEmpty')}
        </div>
      </div>
    );
  }
  return (
    <div className={joinClassNames('quorvel-diagram-panel', className)}>
      <div className="quorvel-diagram-header">
        {title}
        <ZoomControls zoom={zoom} locale={locale} onZoom={setZoom} />
      </div>
      <div ref={paneRef} className="quorvel-diagram-pane">
        <div ref={scrollRef} className="quorvel-diagram-scroll" data-chain-diagram="true">
          <div ref={centerRef} className="quorvel-diagram-center">
            {shown && <DrawingMarkup {...shown} />}
          </div>
        </div>
      </div>
    </div>
  );
}
