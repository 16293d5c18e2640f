// Page geometry and type sizes of the report frame. Lengths in millimetres, x from the left
// edge, y from the top edge; text is placed by its baseline. Type sizes in points.

const pageWidth = 210;
const pageHeight = 297;
export const margin = 18;
export const contentWidth = pageWidth - 2 * margin; // 174: x 18 to 192
export const contentRight = margin + contentWidth;
/** Nothing but tables and the footer goes below this line. */
export const bodyBottom = pageHeight - margin - 12; // 267
/** Where a page begun by a page break continues. */
export const pageTop = margin;
export const footerRuleY = 284;
export const footerBaseline = pageHeight - 10; // 287

export const ruleWidth = 0.25;
export const blockGap = 6;

export const fontSizes = {
  title: 16,
  info: 8,
  sectionTitle: 11,
  subheading: 9.5,
  body: 9,
} as const;

export const sectionTitleStep = 4;
export const subheadingStep = 3.5;
/** Rasterised images carry 4 pixels per SVG unit. */
export const rasterScale = 4;

export type Rgb = readonly [number, number, number];
export const black: Rgb = [0, 0, 0];
