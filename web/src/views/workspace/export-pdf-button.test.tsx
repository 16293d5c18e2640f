import { act } from 'react';
import { afterAll, afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { core, type LocaleId } from '../../core';
import { useAppStore } from '../../model/store';
import { PdfExportError, type ChainReportData } from '../../reports';
import { render } from '../../test/render';
import { activeChainReportData, ExportPdfButton } from './export-pdf-button';

// The export itself is the reports' business; here it waits until the test settles it.
const exports = vi.hoisted(() => ({
  calls: [] as { data: ChainReportData; settle(failure?: unknown): void }[],
}));
vi.mock('../../reports/chain-report', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../reports/chain-report')>()),
  exportChainPdf: (data: ChainReportData) =>
    new Promise<void>((resolve, reject) =>
      exports.calls.push({ data, settle: (failure) => (failure === undefined ? resolve() : reject(failure)) }),
    ),
}));

/** A project of two chains with the second one open and edited, not yet committed. */
function openEditedSecondChain(locale: LocaleId) {
  const project = core.createProject('Demo', true, locale);
  const second = { ...structuredClone(project.chains[0]!), id: 'second' };
  second.header = { ...second.header, interfaceId: '2', calculatedInterface: 'Second gap' };
  project.chains.push(second);
  act(() => {
    useAppStore.getState().setLocale(locale);
    useAppStore.getState().loadProject(undefined, project);
    useAppStore.getState().selectChain('second');
    useAppStore.getState().setSpecification({ upperLimit: 0.75 });
  });
}

function renderButton() {
  const rendered = render(<ExportPdfButton />);
  const button = rendered.container.querySelector('button')!;
  const look = () => ({
    title: button.title,
    label: button.getAttribute('aria-label'),
    busy: button.getAttribute('aria-busy'),
    disabled: button.disabled,
    spinning: button.querySelector('svg')!.classList.contains('animate-spin'),
  });
  return { ...rendered, button, look };
}

/** The export begins once the PDF writer has loaded. */
async function exportBegun() {
  await act(() => vi.dynamicImportSettled());
}

async function settleLast(failure?: unknown) {
  await exportBegun();
  await act(async () => exports.calls.at(-1)!.settle(failure));
}

const alertSpy = vi.fn();
const errorSpy = vi.fn();
beforeEach(() => {
  localStorage.clear();
  exports.calls.length = 0;
  alertSpy.mockClear();
  errorSpy.mockClear();
  vi.spyOn(window, 'alert').mockImplementation(alertSpy);
  vi.spyOn(console, 'error').mockImplementation(errorSpy);
});
afterEach(() => vi.restoreAllMocks());
afterAll(() => act(() => useAppStore.getState().setLocale('en-US')));

describe('the Export PDF button', () => {
  it.each([
    ['en-US', 'Export PDF (A4)', 'Export PDF', 'Exporting PDF…', 'Exporting PDF'],
    ['zh-CN', '导出 PDF (A4)', '导出 PDF', '正在导出 PDF…', '正在导出 PDF'],
  ] as const)('in %s runs one export at a time and is busy until it ends', async (locale, title, label, busyTitle, busyLabel) => {
    openEditedSecondChain(locale);
    const { button, look, unmount } = renderButton();
    const idle = { title, label, busy: 'false', disabled: false, spinning: false };
    expect(look()).toEqual(idle);

    // A double click lands before the button re-renders as disabled: the second starts nothing.
    act(() => {
      button.click();
      button.click();
    });
    expect(look()).toEqual({ title: busyTitle, label: busyLabel, busy: 'true', disabled: true, spinning: true });
    act(() => button.click());
    await exportBegun();
    expect(exports.calls).toHaveLength(1);

    await settleLast();
    expect(look()).toEqual(idle);
    expect(alertSpy).not.toHaveBeenCalled();
    act(() => button.click());
    await exportBegun();
    expect(exports.calls).toHaveLength(2);
    await settleLast();
    unmount();
  });

  it('reports the working copy as it stood at the click, under the active chain label', async () => {
    openEditedSecondChain('en-US');
    const { button, unmount } = renderButton();
    const before = useAppStore.getState();
    act(() => button.click());
    // Editing on during the export changes nothing in the report already under way.
    act(() => useAppStore.getState().setSpecification({ upperLimit: 2 }));
    await exportBegun();
    const { data } = exports.calls[0]!;
    const { header, specification, chainRows, analysis } = before;
    expect(data).toMatchObject({ projectName: 'Demo', chainLabel: 'ID 2 - Second gap', locale: 'en-US' });
    expect({ header: data.header, specification: data.specification, chainRows: data.chainRows }).toEqual({
      header, specification, chainRows,
    });
    expect(data.specification.upperLimit).toBe(0.75);
    expect(data.analysis).toEqual(analysis);
    expect(data.diagramSvg).toContain('<svg');
    expect(data.distributionChartSvg).toContain('<svg');
    await settleLast();
    unmount();
  });

  it.each([
    ['the failure message', new PdfExportError('无法加载 PDF 中文字体'), '无法加载 PDF 中文字体'],
    ['a dialog error message', new Error('Permission denied'), 'Permission denied'],
    ['the failure text for a bare value', 'refused', '导出 PDF 失败，请稍后重试。'],
  ])('alerts %s, logs the failure and leaves the store alone', async (_, failure, shown) => {
    openEditedSecondChain('zh-CN');
    const { button, look, unmount } = renderButton();
    const before = useAppStore.getState();
    act(() => button.click());
    await settleLast(failure);
    expect(alertSpy.mock.calls).toEqual([[shown]]);
    expect(errorSpy).toHaveBeenCalledWith('导出 PDF 失败，请稍后重试。', failure);
    expect(look()).toMatchObject({ busy: 'false', disabled: false });
    const after = useAppStore.getState();
    expect([after.project, after.header, after.specification, after.chainRows]).toEqual([
      before.project, before.header, before.specification, before.chainRows,
    ]);
    unmount();
  });
});

describe('the report data of the active chain', () => {
  it.each([
    ['an unknown active chain after the first chain', 'gone', 'en-US', undefined],
    ['no chain at all: the unnamed label', undefined, 'en-US', 'Current Tolerance Chain'],
    ['no chain at all in Chinese', undefined, 'zh-CN', '当前公差链'],
  ] as const)('labels %s', (_, activeChainId, locale, label) => {
    openEditedSecondChain(locale);
    const state = useAppStore.getState();
    const chains = activeChainId ? state.project.chains : [];
    const data = activeChainReportData(
      { ...state, activeChainId: activeChainId ?? '', project: { ...state.project, chains } },
      new Date(Date.UTC(2026, 11, 14, 13, 21, 19)),
    );
    expect(data.chainLabel).toBe(label ?? core.formatChainLabel(state.project.chains[0]!, locale));
    expect(data.exportedAt).toBe(new Date(Date.UTC(2026, 11, 14, 13, 21, 19)).toLocaleString(locale));
  });
});
