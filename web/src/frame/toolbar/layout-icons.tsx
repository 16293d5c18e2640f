// The four layout icons of the toolbar, drawn on a 16 × 16 grid with 1-unit strokes in the
// current text colour. A toggle's pane is filled while its panel is shown.
import type { ReactNode } from 'react';

const layoutIconStrokeWidth = 1;

interface LayoutIconProps {
  active?: boolean;
}

function IconFrame({ children }: { children: ReactNode }) {
  return (
    <svg
      viewBox="0 0 16 16"
      className="size-4"
      fill="none"
      stroke="currentColor"
      strokeWidth={layoutIconStrokeWidth}
      aria-hidden="true"
      focusable="false"
    >
      {children}
    </svg>
  );
}

const windowOutline = <rect x={1.5} y={2.5} width={13} height={11} rx={1.5} />;

function Pane({ x, y, width, height, active }: { x: number; y: number; width: number; height: number; active?: boolean }) {
  return (
    <rect
      x={x}
      y={y}
      width={width}
      height={height}
      rx={0.25}
      fill={active ? 'currentColor' : 'none'}
      stroke="none"
      data-pane={active ? 'filled' : 'empty'}
    />
  );
}

export function SidebarLayoutIcon({ active }: LayoutIconProps) {
  return (
    <IconFrame>
      {windowOutline}
      <line x1={5.5} y1={2.5} x2={5.5} y2={13.5} />
      <Pane x={2.5} y={3.5} width={2.5} height={9} active={active} />
    </IconFrame>
  );
}

export function BottomPanelLayoutIcon({ active }: LayoutIconProps) {
  return (
    <IconFrame>
      {windowOutline}
      <line x1={1.5} y1={9.5} x2={14.5} y2={9.5} />
      <Pane x={2.5} y={10.5} width={11} height={2.5} active={active} />
    </IconFrame>
  );
}

export function PreviewLayoutIcon({ active }: LayoutIconProps) {
  return (
    <IconFrame>
      {windowOutline}
      <line x1={10.5} y1={2.5} x2={10.5} y2={13.5} />
      <Pane x={11.5} y={3.5} width={2.5} height={9} active={active} />
    </IconFrame>
  );
}

export function ResetLayoutIcon() {
  return (
    <IconFrame>
      <rect x={2.5} y={3} width={4} height={10} rx={1.25} />
      <rect x={7.5} y={3} width={6} height={4.25} rx={1.25} />
      <rect x={7.5} y={8.75} width={6} height={4.25} rx={1.25} />
    </IconFrame>
  );
}
