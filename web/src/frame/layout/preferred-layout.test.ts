import { describe, expect, it } from 'vitest';
import { workbenchPanelLimits } from './layout-sync';
import { defaultPreferences, preferencesAfterDrag, preferredLayout, type PanelPreferences } from './preferred-layout';

const limits = workbenchPanelLimits('explorer');
const bothOpen = { explorer: true, preview: true };
const rounded = (layout: Record<string, number>) =>
  Object.fromEntries(Object.entries(layout).map(([id, share]) => [id, Math.round(share * 10) / 10]));
const pixels = (layout: Record<string, number>, width: number) =>
  Object.fromEntries(Object.entries(layout).map(([id, share]) => [id, Math.round((share / 100) * width)]));

describe('preferredLayout', () => {
  it.each([
    { name: 'the defaults in a wide window', width: 1350, open: bothOpen, prefs: defaultPreferences(), px: { explorer: 297, workspace: 783, preview: 270 } },
    // 22 % and 20 % of 750 px are below the minimums: both are raised, the workspace gives way.
    { name: 'the defaults in a narrow window', width: 750, open: bothOpen, prefs: defaultPreferences(), px: { explorer: 200, workspace: 330, preview: 220 } },
    { name: 'a dragged width stays in pixels', width: 1000, open: bothOpen, prefs: { ...defaultPreferences(), explorer: { pixels: 400 } }, px: { explorer: 400, workspace: 380, preview: 220 } },
    { name: 'a closed explorer and the preview at its rail', width: 1000, open: { explorer: false, preview: false }, prefs: defaultPreferences(), px: { explorer: 0, workspace: 968, preview: 32 } },
    { name: 'a preview wider than its maximum', width: 1000, open: bothOpen, prefs: { ...defaultPreferences(), preview: { pixels: 700 } }, px: { explorer: 220, workspace: 330, preview: 450 } },
  ])('$name', ({ width, open, prefs, px }) => {
    const layout = preferredLayout(prefs as PanelPreferences, open, width, limits);
    expect(pixels(layout, width)).toEqual(px);
    expect(layout.explorer! + layout.workspace! + layout.preview!).toBeCloseTo(100, 9);
  });

  it('leaves the workspace its minimum share when the side panels would not', () => {
    // 60 % and the preview's 45 % maximum leave too little: both give way in proportion.
    const layout = preferredLayout({ explorer: { pixels: 300 }, preview: { pixels: 300 } }, bothOpen, 500, limits);
    expect(rounded(layout)).toEqual({ explorer: 51.4, workspace: 10, preview: 38.6 });
  });
});

describe('preferencesAfterDrag', () => {
  const before = { explorer: 26.7, workspace: 44, preview: 29.3 };

  it('keeps the dragged panel in pixels and leaves the one a minimum forced', () => {
    // At 750 px the preview stands at its 220 px minimum; the user widens the explorer only.
    const after = { explorer: 33.3, workspace: 37.4, preview: 29.3 };
    const next = preferencesAfterDrag(defaultPreferences(), before, after, bothOpen, 750);
    expect(next.explorer).toEqual({ pixels: expect.closeTo(249.75, 5) });
    expect(next.preview).toEqual(defaultPreferences().preview);
  });

  it('keeps the last open width of a panel dragged shut', () => {
    const after = { explorer: 0, workspace: 70.7, preview: 29.3 };
    const next = preferencesAfterDrag(defaultPreferences(), before, after, { explorer: false, preview: true }, 750);
    expect(next).toEqual(defaultPreferences());
  });
});
