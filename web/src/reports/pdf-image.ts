// Images made from SVG text: rasterised through an image and a canvas, placed by their fitted
// size in millimetres.
//
// The canvas pixels go into the PDF as one Flate-compressed RGB stream. Handing the writer a PNG
// instead makes it decode and re-encode the file in script, which took over a second for each
// image at 4 pixels per SVG unit; the pixels are the same either way.
import { jsPDF } from 'jspdf';
import { zlibSync } from 'fflate';
import { canvasFailedText, imageFailedText } from './pdf-export-error';
import { contentWidth, margin } from './pdf-geometry';
import { type ImageBox, reportCore } from './report-core';

export interface RasterImage {
  width: number;
  height: number;
  /** The pixels as 8-bit RGB, row by row, zlib-compressed. */
  deflatedRgb: Uint8Array;
}

const svgNamespace = 'http://www.w3.org/2000/svg';
/** The writer's image format name for a RasterImage. */
const rasterFormat = 'DEFLATEDRGB';

function withNamespace(svg: string): string {
  return svg.includes('xmlns=') ? svg : svg.replace(/<svg\b/, `<svg xmlns="${svgNamespace}"`);
}

function loadImage(url: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error(imageFailedText));
    image.src = url;
  });
}

function deflatedRgbOf(context: CanvasRenderingContext2D, width: number, height: number): Uint8Array {
  const rgba = context.getImageData(0, 0, width, height).data;
  const rgb = new Uint8Array(width * height * 3);
  for (let from = 0, to = 0; from < rgba.length; from += 4) {
    rgb[to++] = rgba[from]!;
    rgb[to++] = rgba[from + 1]!;
    rgb[to++] = rgba[from + 2]!;
  }
  // Drawings are mostly flat colour: the fastest level compresses them nearly as well as the best.
  return zlibSync(rgb, { level: 1 });
}

/**
 * The SVG drawn on white at `scale` pixels per SVG unit. The canvas takes the size the text
 * declares (viewBox, else width and height, else 800 × 200), not the image's own.
 */
export async function rasterizeSvg(svg: string, scale: number): Promise<RasterImage> {
  const url = URL.createObjectURL(new Blob([withNamespace(svg)], { type: 'image/svg+xml;charset=utf-8' }));
  try {
    const image = await loadImage(url);
    const size = reportCore.svgPixelSize(svg);
    const canvas = document.createElement('canvas');
    canvas.width = Math.max(1, Math.round(size.width * scale));
    canvas.height = Math.max(1, Math.round(size.height * scale));
    const context = canvas.getContext('2d', { willReadFrequently: true });
    if (!context) throw new Error(canvasFailedText);
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    return { width: canvas.width, height: canvas.height, deflatedRgb: deflatedRgbOf(context, canvas.width, canvas.height) };
  } finally {
    URL.revokeObjectURL(url);
  }
}

export function fitImageSize(image: { width: number; height: number }, box: ImageBox): { width: number; height: number } {
  return reportCore.fitImageSize({ width: image.width, height: image.height }, box);
}

// The writer looks image formats up as process<FORMAT> on its plugin interface; this one takes
// the stream as it is. The sizes travel under the image's alias, the only key it passes on.
const pendingSizes = new Map<string, { width: number; height: number }>();
let aliasCount = 0;
Object.assign(jsPDF.API, {
  [`process${rasterFormat}`](data: Uint8Array, index: number, alias: string) {
    const size = pendingSizes.get(alias)!;
    pendingSizes.delete(alias);
    let binary = '';
    for (let at = 0; at < data.length; at += 0x8000) binary += String.fromCharCode(...data.subarray(at, at + 0x8000));
    return { alias, index, data: binary, filter: 'FlateDecode', colorSpace: 'DeviceRGB', bitsPerComponent: 8, ...size };
  },
});

/** Draws the image with its top-left corner at y and returns the y below it. Asks no page space. */
export function placeSvgImage(doc: jsPDF, image: RasterImage, y: number, box: ImageBox): number {
  const size = fitImageSize(image, box);
  const x = box.centered ? margin + (contentWidth - size.width) / 2 : margin;
  const alias = `raster-${(aliasCount += 1)}`;
  pendingSizes.set(alias, { width: image.width, height: image.height });
  doc.addImage(image.deflatedRgb, rasterFormat, x, y, size.width, size.height, alias);
  return y + size.height;
}
