import { describe, expect, it } from 'vitest';
import { diagramFloorPx, fittedSplit, splitMinHeight } from './split-fit';

const tablePx = (panes: number, layout: Record<string, number>) => (layout['chain-input']! / 100) * panes;

describe('fittedSplit', () => {
  it.each([
    // A tall window: 45 % holds the rows, and the diagram keeps its usual minimum.
    { name: 'rows that fit in 45 %', panes: 600, need: 200, table: 270, diagramMin: 180 },
    // The rows need more: the table grows to them, the diagram keeps 180 px or more.
    { name: 'rows that need more than 45 %', panes: 600, need: 340, table: 340, diagramMin: 180 },
    // Too short for both: the rows come first, the diagram's minimum is what they leave.
    { name: 'a window too short for rows and 180 px', panes: 400, need: 330, table: 330, diagramMin: 70 },
    // Shorter still: the diagram keeps its floor and the rows give way.
    { name: 'a window too short even for the floor', panes: 300, need: 290, table: 300 - diagramFloorPx, diagramMin: diagramFloorPx },
  ])('$name', ({ panes, need, table, diagramMin }) => {
    const fitted = fittedSplit({ panes, tableNeed: need });
    expect(tablePx(panes, fitted.layout)).toBeCloseTo(table, 6);
    expect(fitted.layout['chain-input']! + fitted.layout.diagram!).toBeCloseTo(100, 9);
    expect(fitted.diagramMinPx).toBe(diagramMin);
  });

  it('keeps 45 % and 55 % before the split has a height', () => {
    expect(fittedSplit({ panes: 0, tableNeed: 300 })).toEqual({ layout: { 'chain-input': 45, diagram: 55 }, diagramMinPx: 180 });
  });

  it('leaves room at its least height for the rows and a diagram of its usual minimum', () => {
    const room = { panes: 0, tableNeed: 330 };
    const panes = splitMinHeight(room) - 1;
    const fitted = fittedSplit({ ...room, panes });
    expect(tablePx(panes, fitted.layout)).toBeCloseTo(330, 6);
    expect(fitted.diagramMinPx).toBe(180);
  });
});
