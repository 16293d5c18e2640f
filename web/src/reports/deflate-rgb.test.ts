// The drawings' pixels as the PDF stores them: whatever order and row length the browser read
// them in, the stream inflates to the drawing's RGB rows, with the browser's compressor and
// without it.
import { unzlibSync } from 'fflate';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { CanvasPixels } from './canvas-pixels';
import { deflateRgb } from './deflate-rgb';

/** The colour of pixel (x, y): distinct per channel, so a swapped channel shows. */
const rgbAt = (x: number, y: number) => [(x * 7 + y) % 256, (x + y * 13) % 256, (x * y + 101) % 256] as const;

/** A drawing of width × height read in `order`, rows `padding` bytes longer than the pixels, from `offset` into its buffer. */
function readPixels(width: number, height: number, order: CanvasPixels['order'], padding = 0, offset = 0): CanvasPixels {
  const stride = width * 4 + padding;
  const buffer = new Uint8Array(offset + stride * height).fill(0xee);
  const bytes = buffer.subarray(offset);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const [r, g, b] = rgbAt(x, y);
      const at = y * stride + x * 4;
      [bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]] = order === 'rgba' ? [r, g, b, 255] : [b, g, r, 255];
    }
  }
  return { bytes, width, height, stride, order };
}

function expectedRgb(width: number, height: number): Uint8Array {
  const rgb = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; y += 1) for (let x = 0; x < width; x += 1) rgb.set(rgbAt(x, y), (y * width + x) * 3);
  return rgb;
}

/** Where two byte arrays first differ (a length counts as a difference there); -1 when equal. */
function firstDifference(actual: Uint8Array, expected: Uint8Array): number {
  const length = Math.min(actual.length, expected.length);
  for (let i = 0; i < length; i += 1) if (actual[i] !== expected[i]) return i;
  return actual.length === expected.length ? -1 : length;
}

afterEach(() => vi.unstubAllGlobals());

describe('deflateRgb', () => {
  const shapes = [
    ['RGBA, rows back to back', readPixels(5, 3, 'rgba')],
    ['BGRA, rows back to back', readPixels(5, 3, 'bgra')],
    ['BGRA, rows padded past the pixels', readPixels(5, 3, 'bgra', 12)],
    ['RGBA, from past the start of its buffer', readPixels(4, 2, 'rgba', 0, 8)],
    ['a single pixel', readPixels(1, 1, 'rgba')],
    // More rows than one strip of the compressor holds: the strips join into one stream.
    ['BGRA, 300 × 400, compressed in strips', readPixels(300, 400, 'bgra', 4)],
  ] as const;

  describe.each([
    ['with the browser compressor', false],
    ['without one', true],
  ])('%s', (_, withoutCompressionStream) => {
    it.each(shapes)('%s inflates to its RGB rows', async (_, pixels) => {
      if (withoutCompressionStream) vi.stubGlobal('CompressionStream', undefined);
      const deflated = await deflateRgb(pixels);
      expect(firstDifference(unzlibSync(deflated), expectedRgb(pixels.width, pixels.height))).toBe(-1);
    });
  });
});
