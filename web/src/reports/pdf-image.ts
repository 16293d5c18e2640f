// Images made from SVG text: rasterised through an image and a canvas, placed by their fitted
// size in millimetres.
//
// The canvas pixels go into the PDF as one Flate-compressed RGB stream. Handing the writer a PNG
// instead makes it decode and re-encode the file in script; the pixels are the same either way.
// Workers compress the pixels while the report is laid out (raster-encoder.ts); each image gets
// them once they are ready, and a document's builder waits for `imagesDone` before it ends.
import { jsPDF } from 'jspdf';
import { bytesToBinaryString } from '../platform/host/fs';
import { drawnPixels, releaseCanvas } from './canvas-pixels';
import { imageFailedText } from './pdf-export-error';
import { contentWidth, margin, rasterScale } from './pdf-geometry';
import { encodeRaster, encoderRoom, releaseSpareBuffers, spareBuffer } from './raster-encoder';
import { type ImageBox, type PixelSize, reportCore } from './report-core';

interface RasterImage {
  width: number;
  height: number;
  /** The pixels as 8-bit RGB, row by row, zlib-compressed; ready later. */
  deflatedRgb: Promise<Uint8Array>;
}

const svgNamespace = 'http://www.w3.org/2000/svg';
/** The writer's image format name for a RasterImage. */
const rasterFormat = 'DEFLATEDRGB';
const millimetresPerInch = 25.4;

/**
 * Pixels per inch on paper. A pixel is then 0.085 mm, about what the eye parts at reading
 * distance; lines and letters drawn with smoothed edges at this density print sharp.
 */
export const printPixelsPerInch = 300;

/**
 * The pixels per SVG unit for a drawing of `size` placed in `box`: as many as print at 300 per
 * inch at the width it is placed at, and never more than 4.
 */
export function printScale(size: { width: number; height: number }, box: ImageBox): number {
  const placedWidth = fitImageSize(size, box).width;
  return Math.min(rasterScale, (placedWidth / millimetresPerInch) * printPixelsPerInch / size.width);
}

function withNamespace(svg: string): string {
  return svg.includes('xmlns=') ? svg : svg.replace(/<svg\b/, `<svg xmlns="${svgNamespace}"`);
}

function loadImage(svg: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error(imageFailedText));
    // A data address loads sooner than an object address, and needs no release.
    image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(withNamespace(svg))}`;
  });
}

// Images a document will draw, loading ahead of it, by their SVG text: each is taken when drawn.
const loading = new Map<string, Promise<HTMLImageElement>>();

/**
 * Starts loading every drawing a document will hold, so that none is waited for when its turn
 * comes: the loads run while the report is laid out.
 */
export function preloadSvgImages(svgs: ReadonlyArray<string | null | undefined>): void {
  for (const svg of svgs) {
    if (!svg || loading.has(svg)) continue;
    const image = loadImage(svg);
    // A failed load fails the export once the image is drawn.
    image.catch(() => undefined);
    loading.set(svg, image);
  }
}

function takeImage(svg: string): Promise<HTMLImageElement> {
  const image = loading.get(svg) ?? loadImage(svg);
  loading.delete(svg);
  return image;
}

/**
 * The SVG drawn on white at `scale` pixels per SVG unit. The canvas takes the size the text
 * declares (viewBox, else width and height, else 800 × 200), not the image's own; a caller that
 * has read it already passes it in.
 */
export async function rasterizeSvg(svg: string, scale: number, size: PixelSize = reportCore.svgPixelSize(svg)): Promise<RasterImage> {
  const image = await takeImage(svg);
  await encoderRoom();
  const width = Math.max(1, Math.round(size.width * scale));
  const height = Math.max(1, Math.round(size.height * scale));
  const redraw = () => drawnPixels(image, width, height);
  const pixels = await drawnPixels(image, width, height, spareBuffer);
  return { width, height, deflatedRgb: encodeRaster({ pixels, redraw }) };
}

/** The SVG rasterised at the pixels it needs in print, placed in `box`; `size` as for rasterizeSvg. */
export function rasterizeForPrint(svg: string, box: ImageBox, size: PixelSize = reportCore.svgPixelSize(svg)): Promise<RasterImage> {
  return rasterizeSvg(svg, printScale(size, box), size);
}

export function fitImageSize(image: { width: number; height: number }, box: ImageBox): { width: number; height: number } {
  return reportCore.fitImageSize({ width: image.width, height: image.height }, box);
}

// The writer looks image formats up as process<FORMAT> on its plugin interface; this one answers
// the image's record at once and its pixels once they are compressed. The sizes travel under
// the image's alias, the only key it passes on.
const pendingSizes = new Map<string, { width: number; height: number }>();
const placedRecords = new Map<string, { data: string }>();
let aliasCount = 0;
Object.assign(jsPDF.API, {
  [`process${rasterFormat}`](_data: Uint8Array, index: number, alias: string) {
    const size = pendingSizes.get(alias)!;
    pendingSizes.delete(alias);
    const record = { alias, index, data: '', filter: 'FlateDecode', colorSpace: 'DeviceRGB', bitsPerComponent: 8, ...size };
    placedRecords.set(alias, record);
    return record;
  },
});

const unfinished = new WeakMap<jsPDF, Array<Promise<void>>>();

/** Draws the image with its top-left corner at y and returns the y below it. Asks no page space. */
export function placeSvgImage(doc: jsPDF, image: RasterImage, y: number, box: ImageBox): number {
  const size = fitImageSize(image, box);
  const x = box.centered ? margin + (contentWidth - size.width) / 2 : margin;
  const alias = `raster-${(aliasCount += 1)}`;
  pendingSizes.set(alias, { width: image.width, height: image.height });
  doc.addImage(new Uint8Array(0), rasterFormat, x, y, size.width, size.height, alias);
  const record = placedRecords.get(alias)!;
  placedRecords.delete(alias);
  const written = image.deflatedRgb.then((bytes) => {
    record.data = bytesToBinaryString(bytes);
  });
  unfinished.set(doc, [...(unfinished.get(doc) ?? []), written]);
  return y + size.height;
}

/**
 * Waits until every image placed on the document holds its pixels; then lets the canvas, its
 * buffers and any images loaded ahead go.
 */
export async function imagesDone(doc: jsPDF): Promise<void> {
  try {
    await Promise.all(unfinished.get(doc) ?? []);
  } finally {
    unfinished.delete(doc);
    loading.clear();
    releaseCanvas();
    releaseSpareBuffers();
  }
}
