// The pixels of a rasterised drawing as the PDF stores them: 8-bit RGB, row by row, as one zlib
// stream. Run in a worker where the page can start one, else on the page's thread.
import { zlibSync } from 'fflate';
import type { CanvasPixels } from './canvas-pixels';

/** About this many bytes of RGB are handed to the compressor at a time. */
const stripBytes = 256 * 1024;

/** Rows `from` to `to` of the pixels (opaque: drawn on white) as RGB, into `rgb` from its start. */
function rgbRows(pixels: CanvasPixels, from: number, to: number, rgb: Uint8Array): void {
  const { bytes, width, stride } = pixels;
  let at = 0;
  // One loop for each order: fixed offsets copy about twice as fast as offsets held in variables.
  for (let row = from; row < to; row += 1) {
    const end = row * stride + width * 4;
    if (pixels.order === 'rgba') {
      for (let pixel = row * stride; pixel < end; pixel += 4, at += 3) {
        rgb[at] = bytes[pixel]!;
        rgb[at + 1] = bytes[pixel + 1]!;
        rgb[at + 2] = bytes[pixel + 2]!;
      }
    } else {
      for (let pixel = row * stride; pixel < end; pixel += 4, at += 3) {
        rgb[at] = bytes[pixel + 2]!;
        rgb[at + 1] = bytes[pixel + 1]!;
        rgb[at + 2] = bytes[pixel]!;
      }
    }
  }
}

/** The pixels as zlib-compressed RGB. */
export async function deflateRgb(pixels: CanvasPixels): Promise<Uint8Array> {
  const { width, height } = pixels;
  const rowBytes = width * 3;
  if (typeof CompressionStream !== 'function') {
    const rgb = new Uint8Array(rowBytes * height);
    rgbRows(pixels, 0, height, rgb);
    // Drawings are mostly flat colour: the fastest level compresses them nearly as well as the best.
    return zlibSync(rgb, { level: 1 });
  }
  // The browser's own zlib, some twice as fast as one in script, fed a strip of rows at a time:
  // a write is done with its strip once it resolves, so one strip's memory serves them all.
  const stream = new CompressionStream('deflate');
  const compressed = new Response(stream.readable).arrayBuffer();
  // Awaited below; a failed write ends this call first.
  compressed.catch(() => undefined);
  const writer = stream.writable.getWriter();
  const rowsAStrip = Math.max(1, Math.floor(stripBytes / rowBytes));
  const strip = new Uint8Array(rowsAStrip * rowBytes);
  for (let row = 0; row < height; row += rowsAStrip) {
    const end = Math.min(height, row + rowsAStrip);
    rgbRows(pixels, row, end, strip);
    await writer.write(strip.subarray(0, (end - row) * rowBytes));
  }
  await writer.close();
  return new Uint8Array(await compressed);
}
