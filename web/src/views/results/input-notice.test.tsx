import { act } from 'react';
import { afterAll, beforeEach, describe, expect, it } from 'vitest';
import { core, type ChainRow, type LocaleId } from '../../core';
import { useAppStore } from '../../model/store';
import type { FieldPlace } from '../../model/unreadable-texts';
import { render } from '../../test/render';
import { ResultsSummaryPanel } from './results-summary-panel';

globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
} as unknown as typeof ResizeObserver;

// Six rows with limits 10.3 and 11.2: row 5's tolerance decides the verdict. With 0.35 the chain
// is NOT OK; taken as empty, it would be OK.
const rows = [20, 5, 2, 1.25, 0.5, 0.5].map((nominalDim, i) => ({
  id: `r${i + 1}`, partCode: `P${i + 1}`, nominalDim, dimTolerance: i === 4 ? 0.35 : 0.05, direction: i === 0 ? 1 : -1,
}));

function openSixRows(locale: LocaleId) {
  const project = core.createProject('Six', false, locale);
  project.chains = [core.normalizeChain({ id: 'six', specification: { lowerLimit: 10.3, upperLimit: 11.2 }, chainRows: rows })];
  act(() => {
    useAppStore.getState().setLocale(locale);
    useAppStore.getState().setPreviewOpen(true);
    useAppStore.getState().loadProject(undefined, project);
  });
}

/** What a number field does for unreadable text: its value emptied, then its text kept. */
function typeUnreadable(place: FieldPlace, text: string) {
  const s = useAppStore.getState();
  act(() => {
    if (place.rowId) s.updateChainRow(place.rowId, { [place.field]: null } as Partial<ChainRow>);
    else s.setSpecification({ [place.field]: place.field.endsWith('Limit') ? 'NA' : null });
    useAppStore.getState().setUnreadableText(place, text);
  });
}

const badge = (panel: HTMLElement) => panel.querySelector('[data-slot="outcome-badge"]')!.textContent;
const notices = (panel: HTMLElement) =>
  [...panel.querySelectorAll('[data-slot="input-notice"]')].map((notice) => [
    notice.querySelector('p')!.textContent,
    ...[...notice.querySelectorAll('li')].map((item) => item.textContent),
  ]);

beforeEach(() => localStorage.clear());
afterAll(() => act(() => useAppStore.getState().setLocale('en-US')));

describe('the results of a chain with unreadable text', () => {
  it.each([
    { place: { rowId: 'r5', field: 'dimTolerance' }, text: '0,35', item: 'Row 5 · Tolerance / Detail' },
    { place: { rowId: 'r5', field: 'cp' }, text: '0,4', item: 'Row 5 · Cp' },
    { place: { field: 'upperLimit' }, text: '10,9', item: 'Upper Spec Limit' },
    { place: { field: 'targetCpk' }, text: '2,5', item: 'Target Cpk' },
  ])('show NA and name the field: $item', ({ place, text, item }) => {
    openSixRows('en-US');
    const { container, unmount } = render(<ResultsSummaryPanel />);
    expect(badge(container)).toBe('NOK');
    typeUnreadable(place, text);
    expect(badge(container)).toBe('NA');
    expect(notices(container)).toEqual([['No verdict while these fields hold text that is not a number:', item]]);
    // The text corrected: the verdict and no notice.
    act(() => useAppStore.getState().setUnreadableText(place, undefined));
    expect(badge(container)).not.toBe('NA');
    expect(notices(container)).toEqual([]);
    unmount();
  });

  it('names every field in the order shown, in Chinese too', () => {
    openSixRows('zh-CN');
    const { container, unmount } = render(<ResultsSummaryPanel />);
    typeUnreadable({ rowId: 'r5', field: 'dimTolerance' }, '0,35');
    typeUnreadable({ rowId: 'r2', field: 'no' }, '2a');
    typeUnreadable({ field: 'lowerLimit' }, '10,3');
    expect(badge(container)).toBe('NA');
    expect(notices(container)).toEqual([
      ['以下字段中的文字不是数字，修正前不给出结论：', '规格下限', '第 2 位的行 · No.', '第 5 行 · 公差 / 明细'],
    ]);
    unmount();
  });

  it('say why σ, Cp and Cpk are NA for a Cp of 0, and keep the verdict', () => {
    openSixRows('en-US');
    const { container, unmount } = render(<ResultsSummaryPanel />);
    act(() => useAppStore.getState().updateChainRow('r3', { cp: 0 }));
    expect(notices(container)).toEqual([['σ, Cp and Cpk are NA because a Cp must be above 0:', 'Row 3 · Cp']]);
    expect(badge(container)).toBe(core.outcomeLabel(useAppStore.getState().analysis.analysisOutcome));
    unmount();
  });
});
