// The pixels of a rasterised drawing as the PDF stores them: 8-bit RGB, row by row, as one zlib
// stream. Run in a worker where the page can start one, else on the page's thread.
import { zlibSync } from 'fflate';

/** RGBA pixels (opaque: drawn on white) as zlib-compressed RGB. */
export function deflateRgb(rgba: Uint8Array | Uint8ClampedArray): Uint8Array {
  const rgb = new Uint8Array((rgba.length / 4) * 3);
  for (let from = 0, to = 0; from < rgba.length; from += 4) {
    rgb[to++] = rgba[from]!;
    rgb[to++] = rgba[from + 1]!;
    rgb[to++] = rgba[from + 2]!;
  }
  // Drawings are mostly flat colour: the fastest level compresses them nearly as well as the best.
  return zlibSync(rgb, { level: 1 });
}
