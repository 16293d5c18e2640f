import { describe, expect, it } from 'vitest';
import { diagramImageBox } from './chain-report';
import { fitImageSize, printPixelsPerInch, printScale } from './pdf-image';

/** Pixels per inch on paper of a drawing of this size rasterised at `scale` and placed in the diagram's box. */
function printedDensity(size: { width: number; height: number }, scale: number): number {
  const pixels = { width: Math.round(size.width * scale), height: Math.round(size.height * scale) };
  return pixels.width / (fitImageSize(pixels, diagramImageBox).width / 25.4);
}

describe('the raster scale of a drawing', () => {
  it.each([
    ['a diagram as wide as its box', { width: 520, height: 172 }, printPixelsPerInch],
    ['a tall diagram, narrowed to fit 90 mm', { width: 520, height: 648 }, printPixelsPerInch],
    ['a diagram of many rows, wide', { width: 2400, height: 300 }, printPixelsPerInch],
    // 4 pixels per unit print at fewer than 300 per inch: the drawing's own size limits them.
    ['the chart, whose units are large on paper', { width: 320, height: 168 }, 189.6],
  ])('%s prints at its density', (_, size, density) => {
    const scale = printScale(size, diagramImageBox);
    expect(scale).toBeLessThanOrEqual(4);
    expect(printedDensity(size, scale)).toBeCloseTo(density, 0);
  });
});
