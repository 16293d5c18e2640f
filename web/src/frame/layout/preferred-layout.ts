// The widths the side panels should have, kept apart from the widths the panel group shows: a
// narrow window forces the panels to their minimums, and growing it again must bring back what
// was chosen (the defaults, or the user's own drag) rather than keep the forced proportions.
import { mainPanelDefaults, panelIds } from './layout-constants';

type SidePanel = 'explorer' | 'preview';

/**
 * A share of the group (the defaults, which scale with the window) or a width in pixels (a
 * user's drag, which stays put while the workspace takes what the window gains or loses).
 */
type PanelPreference = { share: number } | { pixels: number };

export type PanelPreferences = Record<SidePanel, PanelPreference>;

/** Percent of the group per panel id. */
export type PanelLayout = Record<string, number>;

export interface PanelLimits {
  /** Minimum open widths, in pixels. */
  minPixels: Record<SidePanel, number>;
  /** Width of each panel while collapsed, in pixels. */
  collapsedPixels: Record<SidePanel, number>;
  /** Largest share an open panel may take, in percent. */
  maxShare: Record<SidePanel, number>;
  /** Smallest share the workspace keeps, in percent. */
  workspaceMinShare: number;
}

export function defaultPreferences(): PanelPreferences {
  return {
    explorer: { share: mainPanelDefaults[panelIds.explorer]! },
    preview: { share: mainPanelDefaults[panelIds.preview]! },
  };
}

function preferredPixels(preference: PanelPreference, groupWidth: number): number {
  return 'share' in preference ? (preference.share / 100) * groupWidth : preference.pixels;
}

/**
 * The layout that shows the preferences at `groupWidth` pixels: each open side panel at its
 * preferred width, raised to its minimum and kept within its maximum, each closed one at its
 * collapsed width, and the workspace taking the rest. When the minimums leave the workspace less
 * than its own minimum, the side panels give way in proportion.
 */
export function preferredLayout(
  preferences: PanelPreferences,
  open: Record<SidePanel, boolean>,
  groupWidth: number,
  limits: PanelLimits,
): PanelLayout {
  const width = Math.max(groupWidth, 1);
  const share = (panel: SidePanel) => {
    if (!open[panel]) return (limits.collapsedPixels[panel] / width) * 100;
    const pixels = Math.max(preferredPixels(preferences[panel], width), limits.minPixels[panel]);
    return Math.min((pixels / width) * 100, limits.maxShare[panel]);
  };
  let explorer = share('explorer');
  let preview = share('preview');
  const room = 100 - limits.workspaceMinShare;
  if (explorer + preview > room) {
    const scale = room / (explorer + preview);
    explorer *= scale;
    preview *= scale;
  }
  return { [panelIds.explorer]: explorer, [panelIds.workspace]: 100 - explorer - preview, [panelIds.preview]: preview };
}

/**
 * The preferences after a drag by the user: a side panel whose width the drag changed, and which
 * is still open, is wanted at its new width in pixels; the others keep what they had, so a width
 * that a minimum forced on a panel the user did not touch is never taken for a choice.
 */
export function preferencesAfterDrag(
  preferences: PanelPreferences,
  before: PanelLayout,
  after: PanelLayout,
  open: Record<SidePanel, boolean>,
  groupWidth: number,
): PanelPreferences {
  const next = { ...preferences };
  for (const panel of ['explorer', 'preview'] as const) {
    const id = panelIds[panel];
    const changed = Math.abs((after[id] ?? 0) - (before[id] ?? 0)) > 0.01;
    if (changed && open[panel]) next[panel] = { pixels: ((after[id] ?? 0) / 100) * groupWidth };
  }
  return next;
}
