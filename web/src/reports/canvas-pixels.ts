// Drawing an image on the one canvas the reports share and reading its pixels back.
//
// A VideoFrame of the canvas copies the pixels into a buffer the caller hands in, some ten times
// faster than getImageData in Chromium, whose every call fills fresh memory; the buffers come
// back from the workers that compress them and are used again. Where the browser has no
// VideoFrame, or it cannot give the pixels in one 8-bit plane, getImageData reads them.
import { canvasFailedText } from './pdf-export-error';

/** Pixels of a drawing, 4 bytes each, rows `stride` bytes apart, in the channel order named. */
export interface CanvasPixels {
  bytes: Uint8Array;
  width: number;
  height: number;
  stride: number;
  order: 'rgba' | 'bgra';
}

const frameOrders: Record<string, CanvasPixels['order'] | undefined> = { RGBA: 'rgba', RGBX: 'rgba', BGRA: 'bgra', BGRX: 'bgra' };

// One canvas for every drawing, grown when one needs more room: a fresh canvas of a few million
// pixels costs more to set up than the drawing itself.
let canvas: HTMLCanvasElement | undefined;
let context: CanvasRenderingContext2D | undefined;
/** Cleared once a VideoFrame failed: the page reads with getImageData from then on. */
let framesWork = typeof VideoFrame === 'function';

function canvasFor(width: number, height: number): CanvasRenderingContext2D {
  if (!canvas || !context || canvas.width < width || canvas.height < height) {
    const grown = document.createElement('canvas');
    grown.width = Math.max(width, canvas?.width ?? 0);
    grown.height = Math.max(height, canvas?.height ?? 0);
    const grownContext = grown.getContext('2d', { willReadFrequently: true });
    if (!grownContext) throw new Error(canvasFailedText);
    [canvas, context] = [grown, grownContext];
  }
  return context;
}

/** Lets the canvas go, once a document's images are done. */
export function releaseCanvas(): void {
  if (canvas) canvas.width = canvas.height = 0;
  canvas = context = undefined;
}

function imageDataPixels(drawing: CanvasRenderingContext2D, width: number, height: number): CanvasPixels {
  const { data } = drawing.getImageData(0, 0, width, height);
  return { bytes: new Uint8Array(data.buffer, data.byteOffset, data.byteLength), width, height, stride: width * 4, order: 'rgba' };
}

async function framePixels(frame: VideoFrame, width: number, height: number, spare: (size: number) => Uint8Array | undefined): Promise<CanvasPixels | undefined> {
  try {
    const order = frame.format ? frameOrders[frame.format] : undefined;
    if (!order) return undefined;
    const size = frame.allocationSize();
    const bytes = spare(size) ?? new Uint8Array(size);
    const [plane] = await frame.copyTo(bytes);
    if (!plane || plane.stride < width * 4) return undefined;
    return { bytes: bytes.subarray(plane.offset), width, height, stride: plane.stride, order };
  } finally {
    frame.close();
  }
}

/** The canvas with the image drawn on white, stretched over width × height pixels. */
function drawnOnWhite(image: CanvasImageSource, width: number, height: number): CanvasRenderingContext2D {
  const drawing = canvasFor(width, height);
  drawing.fillStyle = '#ffffff';
  drawing.fillRect(0, 0, width, height);
  drawing.imageSmoothingEnabled = true;
  drawing.imageSmoothingQuality = 'high';
  drawing.drawImage(image, 0, 0, width, height);
  return drawing;
}

/** Read with getImageData from now on: the image drawn again and read at once. */
function readWithoutFrames(image: CanvasImageSource, width: number, height: number): CanvasPixels {
  framesWork = false;
  return imageDataPixels(drawnOnWhite(image, width, height), width, height);
}

/**
 * The image drawn on white, stretched over width × height pixels, and those pixels. The drawing
 * and its snapshot are taken at once, so the canvas is free for the next drawing as soon as this
 * returns. `spare` may hand in a buffer of at least the given size to copy them into.
 */
export function drawnPixels(
  image: CanvasImageSource,
  width: number,
  height: number,
  spare: (size: number) => Uint8Array | undefined = () => undefined,
): Promise<CanvasPixels> {
  const drawing = drawnOnWhite(image, width, height);
  if (!framesWork) return Promise.resolve(imageDataPixels(drawing, width, height));
  let frame: VideoFrame;
  try {
    frame = new VideoFrame(drawing.canvas, { timestamp: 0, visibleRect: { x: 0, y: 0, width, height } });
  } catch {
    framesWork = false;
    return Promise.resolve(imageDataPixels(drawing, width, height));
  }
  const fallback = () => readWithoutFrames(image, width, height);
  return framePixels(frame, width, height, spare).then((pixels) => pixels ?? fallback(), fallback);
}
