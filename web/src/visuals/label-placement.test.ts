import { describe, expect, it } from 'vitest';
import { lineCount, placeLabels } from './label-placement';

describe('placeLabels', () => {
  it.each([
    {
      name: 'labels apart stay on their own lines at their marks',
      anchors: [{ center: 50, width: 40, minLine: 0 }, { center: 200, width: 40, minLine: 0 }, { center: 120, width: 60, minLine: 1 }],
      placed: [{ left: 30, line: 0 }, { left: 180, line: 0 }, { left: 90, line: 1 }],
    },
    {
      // "Cpk -18.10" and "Target Cpk 1.50" at nearly the same mark: the second moves down a line.
      name: 'a label over another moves to the next free line',
      anchors: [{ center: 100, width: 60, minLine: 1 }, { center: 110, width: 90, minLine: 1 }],
      placed: [{ left: 70, line: 1 }, { left: 65, line: 2 }],
    },
    {
      name: 'labels at the edges are kept inside the plot',
      anchors: [{ center: 0, width: 40, minLine: 0 }, { center: 250, width: 40, minLine: 0 }],
      placed: [{ left: 0, line: 0 }, { left: 210, line: 0 }],
    },
    {
      name: 'the gap counts as overlap',
      anchors: [{ center: 20, width: 40, minLine: 0 }, { center: 62, width: 40, minLine: 0 }],
      placed: [{ left: 0, line: 0 }, { left: 42, line: 1 }],
    },
  ])('$name', ({ anchors, placed }) => {
    expect(placeLabels(anchors, 250)).toEqual(placed);
  });

  it('counts the lines taken', () => {
    expect(lineCount([{ left: 0, line: 0 }, { left: 0, line: 2 }])).toBe(3);
    expect(lineCount([])).toBe(0);
  });
});
