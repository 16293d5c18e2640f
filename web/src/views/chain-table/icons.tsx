// The row editor's own line icons, drawn in the current text colour.
import type { ReactNode } from 'react';
import type { ShaftHoleAlign } from '../../core';

interface IconFrameProps {
  view: 16 | 24;
  size: number;
  strokeWidth: number;
  lineCap?: 'round' | 'butt';
  children: ReactNode;
}

function IconFrame({ view, size, strokeWidth, lineCap = 'round', children }: IconFrameProps) {
  return (
    <svg
      width={size}
      height={size}
      viewBox={`0 0 ${view} ${view}`}
      fill="none"
      stroke="currentColor"
      strokeWidth={strokeWidth}
      strokeLinecap={lineCap}
      strokeLinejoin={lineCap === 'round' ? 'round' : 'miter'}
      aria-hidden="true"
      // Inline, so the size holds inside buttons that size their icons.
      style={{ width: size, height: size }}
    >
      {children}
    </svg>
  );
}

export function LinearTypeIcon() {
  return (
    <IconFrame view={16} size={14} strokeWidth={1.4}>
      <path d="M3 8H13M5 5.5 2.5 8 5 10.5M11 5.5 13.5 8 11 10.5" />
    </IconFrame>
  );
}

export function ShaftHoleTypeIcon() {
  return (
    <IconFrame view={16} size={14} strokeWidth={1.3} lineCap="butt">
      <circle cx={8} cy={8} r={5.5} />
      <circle cx={8} cy={8} r={2.4} fill="currentColor" stroke="none" />
    </IconFrame>
  );
}

export function DirectionPositiveIcon() {
  return (
    <IconFrame view={24} size={16} strokeWidth={2}>
      <path d="M3 12H19M13 7 19 12 13 17" />
    </IconFrame>
  );
}

export function DirectionNegativeIcon() {
  return (
    <IconFrame view={24} size={16} strokeWidth={2}>
      <path d="M21 12H5M11 7 5 12 11 17" />
    </IconFrame>
  );
}

const alignDotX: Record<ShaftHoleAlign, number> = { center: 12, left: 7.5, right: 16.5 };

export function ShaftHoleAlignIcon({ align, size }: { align: ShaftHoleAlign; size: number }) {
  return (
    <IconFrame view={24} size={size} strokeWidth={1.5}>
      <circle cx={12} cy={12} r={9} />
      <circle cx={alignDotX[align]} cy={12} r={4.5} fill="currentColor" stroke="none" />
    </IconFrame>
  );
}
