// The core functions the reports build on, in one place.
import { core } from '../core';

export type { ImageBox, PixelSize, SummaryRow } from '../core';
export const reportCore = core;
