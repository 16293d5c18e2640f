// The split's default heights, fitted to what the table shows: 45 % for the table, or more where
// that leaves its head and first rows cut (a small window, rows on two lines), the diagram taking
// the rest. Where the window is too short for both the rows and the diagram's usual minimum, the
// rows come first and the diagram's minimum gives way to what they leave.
import { diagramMinSize, workspacePanelIds, workspaceSplitDefaults } from './split-sync';

/** Rows the table shows whole at the default split (every row of a shorter chain). */
const rowsShownAtStart = 3;
/** The least the diagram keeps however much the rows need: its title line and a strip of drawing. */
export const diagramFloorPx = 64;
const diagramUsualMinPx = Number.parseFloat(diagramMinSize);

export interface SplitRoom {
  /** The height the two panes share, in pixels: the split less its separator. */
  panes: number;
  /** The height the table's pane needs for its head and first rows, in pixels. */
  tableNeed: number;
}

export interface FittedSplit {
  /** Percent of the panes' height per pane id. */
  layout: Record<string, number>;
  /** The diagram pane's minimum height in pixels: the usual one, or less where the rows need it. */
  diagramMinPx: number;
}

/**
 * The least height the split takes while the diagram is open: the table's first rows and the
 * diagram's usual minimum. A window too short for both lets the workspace scroll rather than
 * squeeze the diagram to a strip.
 */
export function splitMinHeight({ tableNeed }: SplitRoom, separatorPx = 1): number {
  return Math.ceil(tableNeed + diagramUsualMinPx + separatorPx);
}

export function fittedSplit({ panes, tableNeed }: SplitRoom): FittedSplit {
  if (panes <= 0) return { layout: { ...workspaceSplitDefaults }, diagramMinPx: diagramUsualMinPx };
  const tableShare = workspaceSplitDefaults[workspacePanelIds.chainInput]! / 100;
  const table = Math.min(Math.max(panes * tableShare, tableNeed), panes - diagramFloorPx);
  const diagram = panes - table;
  const tablePercent = Math.max((table / panes) * 100, 0);
  return {
    layout: { [workspacePanelIds.chainInput]: tablePercent, [workspacePanelIds.diagram]: 100 - tablePercent },
    diagramMinPx: Math.max(Math.min(diagramUsualMinPx, Math.floor(diagram)), 0),
  };
}

/**
 * The height from the top of the table's scrolling pane down to the end of its first rows (its
 * head alone for a chain without rows), as laid out, whatever is scrolled or dragged; nothing
 * while those rows are not mounted (a long chain scrolled far down).
 */
export function tableNeed(table: HTMLTableElement, viewport: HTMLElement, rows = rowsShownAtStart): number | undefined {
  const bodies = table.querySelectorAll<HTMLElement>('tbody[data-row-id]');
  const shown = Math.min(rows, bodies.length);
  const last = shown > 0 ? bodies[shown - 1]! : undefined;
  if (last && last.dataset.index !== String(shown - 1)) return undefined;
  // Offsets leave out the drag's transforms; the table itself never moves within the content.
  const tableTop = table.getBoundingClientRect().top - viewport.getBoundingClientRect().top + viewport.scrollTop;
  const end = last ? last.offsetTop + last.offsetHeight : (table.tHead?.offsetHeight ?? 0);
  return Math.ceil(tableTop + end);
}
