// A chain diagram too tall to be read in its box: printed at the content width in pieces, one a
// page, cut across where the core says the drawing may be cut (between its rows).
import type { DiagramCut } from '../core';
import type { ImageBox, PixelSize } from './report-core';

/** No text of a diagram prints smaller than this, in points. */
const smallestPrintedPoints = 6;
const pointsPerMm = 72 / 25.4;

/** The smallest font size of the markup's texts, in its units; Infinity without any. */
function smallestTextSize(svg: string): number {
  let smallest = Infinity;
  for (const [, size] of svg.matchAll(/\sfont-size="([\d.]+)"/g)) smallest = Math.min(smallest, Number(size));
  return smallest;
}

/** The points a text `units` high prints at when a drawing `drawingWidth` units wide is placed `placedWidthMm` wide. */
export function printedPoints(units: number, drawingWidth: number, placedWidthMm: number): number {
  return (units * placedWidthMm * pointsPerMm) / drawingWidth;
}

/**
 * Whether the drawing, fitted whole into `box` (`fittedWidthMm` wide), would print a text
 * smaller than 6 points that a wider placement would print larger.
 */
export function needsPieces(svg: string, size: PixelSize, box: ImageBox, fittedWidthMm: number): boolean {
  if (fittedWidthMm >= box.maxWidthMm) return false;
  return printedPoints(smallestTextSize(svg), size.width, fittedWidthMm) < smallestPrintedPoints;
}

/** A band of the drawing, from `top` to `bottom` in its units, and whether it begins a new page. */
interface DiagramPiece {
  top: number;
  bottom: number;
  newPage: boolean;
}

interface PieceRooms {
  /** The height in millimetres a band `units` high takes on paper. */
  heightMm(units: number): number;
  /** The room under the title on the page the section begins on, and on a page of its own. */
  first: number;
  full: number;
}

/**
 * The drawing's pieces, top to bottom, tiling it whole. A drawing that fits a page of its own
 * is not cut: it begins on the next page when the room left on this one is short. Otherwise
 * each page takes as many rows as fit; a row taller than a page of its own is cut between its
 * further label lines; a band that no cut makes short enough fills a page by itself (the caller
 * fits it into the page).
 */
export function planDiagramPieces(height: number, cuts: readonly DiagramCut[], rooms: PieceRooms): DiagramPiece[] {
  const whole = rooms.heightMm(height);
  if (whole <= rooms.full) return [{ top: 0, bottom: height, newPage: whole > rooms.first }];
  const ends = [...cuts.filter((cut) => cut.y > 0 && cut.y < height), { y: height, betweenRows: true }];
  const pieces: DiagramPiece[] = [];
  let top = 0;
  let room = rooms.first;
  let newPage = false;
  while (top < height) {
    const fitting = ends.filter((end) => end.y > top && rooms.heightMm(end.y - top) <= room);
    let end = fitting.filter((cut) => cut.betweenRows).pop();
    const onFreshPage = newPage || room >= rooms.full;
    if (!end && !onFreshPage) {
      [room, newPage] = [rooms.full, true];
      continue;
    }
    end ??= fitting.pop() ?? ends.find((cut) => cut.y > top)!;
    pieces.push({ top, bottom: end.y, newPage });
    [top, room, newPage] = [end.y, rooms.full, true];
  }
  return pieces;
}

/** The markup showing only the band from `top` to `bottom`: its root's view box and height narrowed to it. */
export function svgBand(svg: string, top: number, bottom: number): string {
  return svg.replace(/^\s*<svg\b[^>]*>/, (root) => {
    const viewBox = /\sviewBox="\s*([^\s"]+)[\s,]+[^\s"]+[\s,]+([^\s"]+)/.exec(root);
    const [x, width] = viewBox ? [viewBox[1]!, viewBox[2]!] : ['0', '0'];
    return root
      .replace(/\sviewBox="[^"]*"/, ` viewBox="${x} ${top} ${width} ${bottom - top}"`)
      .replace(/\sheight="[^"]*"/, ` height="${bottom - top}"`);
  });
}
