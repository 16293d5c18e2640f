// The chain diagram in the workspace's lower pane: title, zoom controls, and the core's drawing
// fitted to the pane. Everything drawn comes from the core; this view only sizes and scrolls it.
import { memo, startTransition, useEffect, useLayoutEffect, useMemo, useRef, useState, type Dispatch, type ReactNode, type SetStateAction } from 'react';
import { flushSync } from 'react-dom';
import { core, type AnalysisResult, type ChainDiagramDrawing, type ChainRow, type DiagramCaption, type LocaleId, type Specification } from '../core';
import { Button, joinClassNames, Tooltip, TooltipContent, TooltipTrigger } from '../ui';
import { sameDiagramRowsOr } from './diagram-rows';
import { rootAttribute, showDrawing } from './drawing-patch';
import { ResetZoomIcon, ZoomInIcon, ZoomOutIcon } from './icons';
import { drawingRoom, fitFactor, isNewMeasurement, maxZoom, minZoom, zoomedIn, zoomedOut, zoomPercentText, type PaneSize } from './zoom';
import './visuals.css';

interface ChainDiagramPanelProps {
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
  drawing: ChainDiagramDrawing;
  caption: DiagramCaption;
  /** The shown size in pixels. */
  width: number;
  height: number;
}

/**
 * The core's drawing, changed in place before the frame paints, with its caption laid over it
 * as a drawing of its own: a tolerance keystroke changes the small one alone.
 */
function DrawingLayers({ drawing, caption, width, height }: DrawingProps) {
  const drawingRef = useRef<HTMLDivElement>(null);
  const captionRef = useRef<SVGSVGElement>(null);
  const size = useMemo(() => ({ width: String(width), height: String(height) }), [width, height]);
  const viewBox = useMemo(() => rootAttribute(drawing.svg, 'viewBox'), [drawing]);
  const captionShown = useMemo(() => ({ text: caption.text, attributes: { 'font-size': String(caption.fontSize) } }), [caption]);
  useLayoutEffect(() => {
    if (drawingRef.current) showDrawing(drawingRef.current, drawing.svg, { attributes: size });
  }, [drawing, size]);
  useLayoutEffect(() => {
    if (captionRef.current) showDrawing(captionRef.current, drawing.caption, captionShown);
  }, [drawing, captionShown]);
  return (
    <>
      <div ref={drawingRef} className="quorvel-diagram-layer" />
      {/* Hidden from assistive technology, which reads the drawing by its name. */}
      <div className="quorvel-diagram-layer">
        <svg
          ref={captionRef}
          xmlns="http://www.w3.org/2000/svg"
          viewBox={viewBox}
          width={size.width}
          height={size.height}
          aria-hidden="true"
        />
      </div>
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

  // Model, layout and drawing in one call, only when the drawn rows, the specification, the
  // nominal gap or the locale change. The tolerances reach the caption alone: its text is set
  // apart, so the drawing stays the same over a tolerance keystroke.
  const drawing = useMemo(
    () => (started ? core.drawChainDiagram(diagramRows, specification, { nominalGap }, locale) : undefined),
    [started, diagramRows, specification, nominalGap, locale],
  );
  const [drawingWidth, drawingHeight] = drawing ? [drawing.width, drawing.height] : [0, 0];
  // Its size follows its text, which may outgrow the drawing's width.
  const caption = useMemo(
    () => core.chainDiagramCaption({ worstCaseTolerance, rssTolerance }, drawingWidth, locale),
    [worstCaseTolerance, rssTolerance, drawingWidth, locale],
  );
  // Changes only when the measurement or the drawing's size changes.
  const fit = useMemo(
    () => pane && fitFactor(pane, drawingWidth > 0 ? { width: drawingWidth, height: drawingHeight } : undefined),
    [pane, drawingWidth, drawingHeight],
  );
  const isEmpty = started && drawing === undefined;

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

  const title = (
    <h3 className="quorvel-diagram-title">{core.translate(locale, 'chain.diagramTitle')}</h3>
  );
  if (isEmpty) {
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
        {drawing && <ZoomControls zoom={zoom} locale={locale} onZoom={setZoom} />}
      </div>
      <div ref={paneRef} className="quorvel-diagram-pane">
        <div ref={scrollRef} className="quorvel-diagram-scroll" data-chain-diagram="true">
          <div ref={centerRef} className="quorvel-diagram-center">
            {drawing && fit !== undefined && (
              <DrawingLayers
                drawing={drawing}
                caption={caption}
                width={drawing.width * fit * zoom}
                height={drawing.height * fit * zoom}
              />
            )}
          </div>
        </div>
      </div>
    </div>
  );
}
