import { act } from 'react';
import { afterAll, beforeEach, describe, expect, it } from 'vitest';
import { core, type AnalysisResult, type LocaleId, type Specification } from '../../core';
import { useAppStore } from '../../model/store';
import { render } from '../../test/render';
import { ResultsSummaryPanel } from './results-summary-panel';

globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
} as unknown as typeof ResizeObserver;

// The chains of the table, each as a project file would hold it before normalisation.
const linear = (partCode: string, nominalDim: number, dimTolerance: number, extra: object = {}) => ({
  partCode, description: `${partCode} part`, nominalDim, dimTolerance, ...extra,
});
const chains: Record<string, (locale: LocaleId) => object> = {
  seed: (locale) => core.createProject('Seed', true, locale).chains[0]!,
  'open limits': (locale) => ({
    ...core.createProject('Open', true, locale).chains[0]!,
    specification: { lowerLimit: 'NA', upperLimit: 'NA' },
  }),
  'infinite sigma': () => ({ chainRows: [linear('A', 8, 0.2, { cp: 0 })] }),
  gasket: () => ({
    specification: {
      objectiveType: 'gasket-compression', gasketNominalGap: 2, gasketTolerance: 0.1,
      gasketMinCompressionPct: 10, gasketMaxCompressionPct: 30,
    },
    chainRows: [linear('H', 10, 0.1), linear('C', 8.4, 0.05, { direction: -1 })],
  }),
  'unpaired pair row': () => ({
    chainRows: [linear('A', 0.5, 0.1), { itemType: 'shaft-hole', shaftPartCode: 'd', holeNominal: 3.4, holeTolerance: 0.05 }],
  }),
  empty: () => ({ chainRows: [] }),
};

function openChain(chain: object, locale: LocaleId) {
  const project = core.createProject('Table', false, locale);
  project.chains = [core.normalizeChain(chain)];
  act(() => {
    useAppStore.getState().setLocale(locale);
    useAppStore.getState().setPreviewOpen(true);
    useAppStore.getState().loadProject(undefined, project);
  });
}

const fixed = (value: unknown, digits: number) =>
  typeof value === 'number' && Number.isFinite(value) ? value.toFixed(digits) : 'NA';
const tolerance = (value: number) => (Number.isFinite(value) ? `±${Math.abs(value).toFixed(4)}` : 'NA');

/** What the panel must show for an analysis, written from the display rules alone. */
function expectedFigures(analysis: AnalysisResult, specification: Specification, locale: LocaleId) {
  const t = (key: string) => core.translate(locale, key);
  const summary = [
    [t('preview.nominalResult'), '', fixed(analysis.nominalGap, 4)],
    [t('preview.worstCase'), '', tolerance(analysis.worstCaseTolerance)],
    [t('preview.rss'), '', tolerance(analysis.rssTolerance)],
  ];
  if (specification.objectiveType === 'gasket-compression') {
    summary.push(
      [t('preview.gasketMin'), '', fixed(analysis.gasketCompressionMinPct, 2)],
      [t('preview.gasketMid'), '', fixed(analysis.gasketCompressionMidPct, 2)],
      [t('preview.gasketMax'), '', fixed(analysis.gasketCompressionMaxPct, 2)],
    );
  }
  const capability = [
    ['Cp', '(USL−LSL)/6σ', fixed(analysis.cp, 2)],
    ['Cpk', 'min((USL−μ)/3σ, (μ−LSL)/3σ)', fixed(analysis.cpk, 2)],
    [t('preview.targetCpk'), '', fixed(analysis.targetCpk, 2)],
  ];
  const badge = { OK: 'OK', 'NOT OK': 'NOK', NA: 'NA' }[analysis.analysisOutcome];
  return { badge, summary, capability };
}

function shownFigures(panel: HTMLElement) {
  const lines = (section: string) =>
    [...panel.querySelectorAll(`[data-section="${section}"] [data-slot="summary-value-row"]`)].map((line) =>
      ['label', 'hint', 'value'].map((part) => line.querySelector(`[data-part="${part}"]`)?.textContent ?? ''),
    );
  return {
    badge: panel.querySelector('[data-slot="outcome-badge"]')!.textContent,
    summary: lines('summary'),
    capability: lines('capability'),
  };
}

beforeEach(() => localStorage.clear());
afterAll(() => act(() => useAppStore.getState().setLocale('en-US')));

describe('the results summary panel', () => {
  const cases = Object.keys(chains).flatMap((name) => (['en-US', 'zh-CN'] as const).map((locale) => [name, locale] as const));

  it.each(cases)('shows the analysis of the %s chain in %s as the display rules write it', (name, locale) => {
    openChain(chains[name]!(locale), locale);
    const { container, unmount } = render(<ResultsSummaryPanel />);
    const { header, specification, chainRows, analysis } = useAppStore.getState();
    // The store's analysis is the core's analysis of the working copy.
    expect(analysis).toEqual(core.analyzeChain({ header, specification, chainRows }));
    expect(shownFigures(container)).toEqual(expectedFigures(analysis, specification, locale));
    const headings = [...container.querySelectorAll('section h3')].map((h) => h.textContent);
    expect(headings).toEqual(
      ['analysisResult', 'summary', 'rangeVsTarget', 'capability', 'chainSummary'].map((key) =>
        core.translate(locale, `preview.${key}`),
      ),
    );
    unmount();
  });

  it.each([
    ['seed', 'OK', '-0.3000', 3, true],
    ['open limits', 'NA', '-0.3000', 3, true],
    ['infinite sigma', 'NOK', '8.0000', 1, false],
    ['unpaired pair row', 'OK', '0.5000', 2, true],
    ['empty', 'OK', '0.0000', 0, false],
  ] as const)('the %s chain: badge %s, μ %s, %i items, chart drawn: %s', (name, badge, mean, items, chart) => {
    openChain(chains[name]!('en-US'), 'en-US');
    const { container, unmount } = render(<ResultsSummaryPanel />);
    const figures = shownFigures(container);
    expect(figures.badge).toBe(badge);
    expect(figures.summary[0]![2]).toBe(mean);
    expect(container.querySelectorAll('[data-slot="chain-item"]')).toHaveLength(items);
    expect(container.querySelector('[data-section="chart"] svg') !== null).toBe(chart);
    unmount();
  });

  it('prints an infinite σ and its row metrics as NA', () => {
    openChain(chains['infinite sigma']!('en-US'), 'en-US');
    const { container, unmount } = render(<ResultsSummaryPanel />);
    const figures = shownFigures(container);
    expect(figures.summary.map((line) => line[2])).toEqual(['8.0000', '±0.2000', 'NA']);
    expect(figures.capability.map((line) => line[2])).toEqual(['NA', 'NA', '1.50']);
    expect(container.querySelector('[data-part="metrics"]')!.textContent).toBe('σ=NA · Variance=NA');
    unmount();
  });

  it('shows the compression lines in gasket mode only', () => {
    openChain(chains.gasket!('en-US'), 'en-US');
    const { container, unmount } = render(<ResultsSummaryPanel />);
    const labels = () => shownFigures(container).summary.map((line) => line[0]);
    expect(labels()).toContain('Compression % (Median)');
    act(() => useAppStore.getState().setSpecification({ objectiveType: 'limits' }));
    expect(labels()).toEqual(['Nominal Result (mu)', 'Worst-Case Tolerance', 'RSS Statistical Tolerance (total sigma)']);
    unmount();
  });

  it('follows edits of the working copy and the language at once', () => {
    openChain(chains.seed!('en-US'), 'en-US');
    const { container, unmount } = render(<ResultsSummaryPanel />);
    const first = useAppStore.getState().chainRows[0]!;
    act(() => useAppStore.getState().updateChainRow(first.id, { nominalDim: 9 }));
    expect(shownFigures(container).summary[0]![2]).toBe('0.7000');
    act(() => useAppStore.getState().setLocale('zh-CN'));
    expect(shownFigures(container).summary[0]![0]).toBe('名义结果 (μ)');
    unmount();
  });

  it('collapses to the rail and opens again through its chevrons', () => {
    openChain(chains.seed!('en-US'), 'en-US');
    const { container, unmount } = render(<ResultsSummaryPanel />);
    const button = (name: string) => container.querySelector<HTMLButtonElement>(`button[aria-label="${name}"]`)!;
    act(() => button('Collapse results summary').click());
    expect(useAppStore.getState().previewOpen).toBe(false);
    expect(container.querySelector('[data-slot="results-summary"]')!.getAttribute('data-state')).toBe('closed');
    expect(container.textContent).toBe('Results Summary');
    act(() => button('Expand results summary').click());
    expect(useAppStore.getState().previewOpen).toBe(true);
    expect(container.querySelectorAll('section')).toHaveLength(5);
    unmount();
  });
});
