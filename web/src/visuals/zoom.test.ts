import { describe, expect, it } from 'vitest';
import { fitFactor, isNewMeasurement, readableFit, zoomedIn, zoomedOut, zoomPercentText } from './zoom';

function steps(from: number, step: (zoom: number) => number, count: number): number[] {
  const seen: number[] = [];
  let zoom = from;
  for (let i = 0; i < count; i += 1) seen.push((zoom = step(zoom)));
  return seen;
}

describe('diagram zoom', () => {
  it('steps by 0.15 on two decimals between 0.5 and 3', () => {
    expect(zoomedOut(zoomedIn(1))).toBe(1);
    expect(steps(1, zoomedOut, 5)).toEqual([0.85, 0.7, 0.55, 0.5, 0.5]);
    expect(steps(0.5, zoomedIn, 4)).toEqual([0.65, 0.8, 0.95, 1.1]);
    const fourteen = steps(1, zoomedIn, 14);
    expect(fourteen.at(-2)).toBe(2.95);
    expect(fourteen.at(-1)).toBe(3);
  });

  it('reads as a whole percentage', () => {
    expect([1, 1.15, 1.3, 0.55, 3].map(zoomPercentText)).toEqual(['100%', '115%', '130%', '55%', '300%']);
  });

  it('fits the drawing into the pane and ignores a pane without size', () => {
    expect(fitFactor({ width: 1040, height: 400 }, { width: 520, height: 144 })).toBe(2);
    expect(fitFactor({ width: 260, height: 400 }, { width: 520, height: 144 })).toBe(0.5);
    expect(fitFactor({ width: 1040, height: 400 }, { width: 520, height: 500 })).toBe(0.8);
    expect(fitFactor({ width: 0, height: 400 }, { width: 520, height: 144 })).toBe(1);
    expect(fitFactor({ width: 1040, height: 400 }, undefined)).toBe(1);
  });

  it('shows a drawing too tall to fit readably at the readable scale, never wider than the pane', () => {
    // A chain of a few thousand rows: fitted whole, under a pixel a drawing row.
    const tall = { width: 520, height: 88 + 28 * 1100 };
    expect(fitFactor({ width: 1040, height: 400 }, tall)).toBe(readableFit);
    expect(fitFactor({ width: 300, height: 400 }, tall)).toBe(300 / 520);
  });

  it('takes a new measurement only from 2 px off', () => {
    const stored = { width: 1040, height: 400 };
    expect(isNewMeasurement(stored, { width: 1041, height: 400 })).toBe(false);
    expect(isNewMeasurement(stored, { width: 1041, height: 401 })).toBe(false);
    expect(isNewMeasurement(stored, { width: 1042, height: 400 })).toBe(true);
    expect(isNewMeasurement(stored, { width: 1040, height: 398 })).toBe(true);
  });
});
