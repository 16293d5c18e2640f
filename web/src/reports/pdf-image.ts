// Images made from SVG text: rasterised through an image and a canvas, placed by their fitted
// size in millimetres.
import type { jsPDF } from 'jspdf';
import { canvasFailedText, imageFailedText } from './pdf-export-error';
import { contentWidth, margin } from './pdf-geometry';
import { type ImageBox, reportCore } from './report-core';

export interface RasterImage {
  /** PNG as a data address. */
  dataUrl: string;
  width: number;
  height: number;
}

const svgNamespace = 'http://www.w3.org/2000/svg';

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
    const context = canvas.getContext('2d');
    if (!context) throw new Error(canvasFailedText);
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    return { dataUrl: canvas.toDataURL('image/png'), width: canvas.width, height: canvas.height };
  } finally {
    URL.revokeObjectURL(url);
  }
}

export function fitImageSize(image: { width: number; height: number }, box: ImageBox): { width: number; height: number } {
  return reportCore.fitImageSize({ width: image.width, height: image.height }, box);
}

/** Draws the image with its top-left corner at y and returns the y below it. Asks no page space. */
export function placeSvgImage(doc: jsPDF, image: RasterImage, y: number, box: ImageBox): number {
  const size = fitImageSize(image, box);
  const x = box.centered ? margin + (contentWidth - size.width) / 2 : margin;
  doc.addImage(image.dataUrl, 'PNG', x, y, size.width, size.height);
  return y + size.height;
}
