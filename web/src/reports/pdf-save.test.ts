import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { jsPDF } from 'jspdf';
import { installFakeHost, type FakeHost } from '../platform/host/fake-bridge';
import { PdfExportError } from './pdf-export-error';
import { openFailedWarning, runPdfExport, savePdfFile, saveProjectPdfFile } from './pdf-save';

const SAVE = 'plugin:dialog|save';
const WRITE = 'plugin:fs|write_file';
const OPEN_PATH = 'plugin:opener|open_path';
const pdf = new Uint8Array([37, 80, 68, 70, 45]); // "%PDF-"

let warn: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
});
afterEach(() => {
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe('saving on the desktop', () => {
  let host: FakeHost;
  beforeEach(() => {
    host = installFakeHost();
  });
  afterEach(() => host.uninstall());

  it.each([
    ['en-US', 'Export PDF', savePdfFile],
    ['zh-CN', '导出项目 PDF', saveProjectPdfFile],
  ] as const)('%s: asks for a path, writes the bytes and opens the file', async (locale, title, save) => {
    host.handle(SAVE, () => '/home/user/Demo_1_chain-report.pdf');
    await save(pdf, 'Demo_1_chain-report.pdf', locale);
    expect(host.calls.map((call) => call.command)).toEqual([SAVE, WRITE, OPEN_PATH]);
    expect(host.calls[0]!.args).toEqual({ title, defaultPath: 'Demo_1_chain-report.pdf', filters: [{ name: 'PDF', extensions: ['pdf'] }] });
    expect(host.calls[1]!.args).toEqual({ path: '/home/user/Demo_1_chain-report.pdf', contents: btoa('%PDF-') });
    expect(host.calls[2]!.args).toEqual({ path: '/home/user/Demo_1_chain-report.pdf' });
  });

  it('a cancelled dialog writes nothing, opens nothing and shows nothing', async () => {
    host.handle(SAVE, () => null);
    await savePdfFile(pdf, 'a.pdf', 'en-US');
    expect(host.calls.map((call) => call.command)).toEqual([SAVE]);
    expect(warn).not.toHaveBeenCalled();
  });

  it('a file that cannot be opened is only logged', async () => {
    host.handle(SAVE, () => '/home/user/a.pdf');
    host.handle(OPEN_PATH, () => {
      throw 'no viewer';
    });
    await expect(savePdfFile(pdf, 'a.pdf', 'en-US')).resolves.toBeUndefined();
    expect(warn).toHaveBeenCalledWith(openFailedWarning, 'no viewer');
  });
});

describe('saving in a browser', () => {
  it('downloads under the file name, opens a new tab and releases the address after 60 s', async () => {
    vi.useFakeTimers();
    const createObjectURL = vi.fn(() => 'blob:report');
    const revokeObjectURL = vi.fn();
    // jsdom has no object addresses; the two functions stand in for the browser's.
    Object.assign(URL, { createObjectURL, revokeObjectURL });
    const open = vi.spyOn(window, 'open').mockImplementation(() => null);
    const clicked: HTMLAnchorElement[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clicked.push(this);
    });
    await savePdfFile(pdf, 'Demo_1_chain-report.pdf', 'en-US');
    expect(clicked.map((link) => [link.download, link.href])).toEqual([['Demo_1_chain-report.pdf', 'blob:report']]);
    expect(open).toHaveBeenCalledWith('blob:report', '_blank', 'noopener,noreferrer');
    vi.advanceTimersByTime(59_999);
    expect(revokeObjectURL).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(revokeObjectURL).toHaveBeenCalledWith('blob:report');
  });
});

describe('export failures', () => {
  const fallbackText = 'Failed to export PDF. Please try again later.';
  const run = (build: () => Promise<jsPDF>, save: (pdf: Uint8Array) => Promise<void> = async () => {}) =>
    runPdfExport({ build, fileName: () => 'a.pdf', save, failureText: fallbackText }).catch((error: unknown) => error);

  it.each([
    ['a font failure', new Error('无法加载 PDF 中文字体'), '无法加载 PDF 中文字体'],
    ['a canvas failure', new Error('无法创建 diagram 画布'), '无法创建 diagram 画布'],
    ['an image failure', new Error('无法渲染尺寸链示意图'), '无法渲染尺寸链示意图'],
    ['a bare value from the host', 'forbidden path', fallbackText],
    ['nothing at all', undefined, fallbackText],
  ])('%s while building gives its text and a PdfExportError', async (_, failure, message) => {
    const error = await run(() => Promise.reject(failure));
    expect(error).toBeInstanceOf(PdfExportError);
    expect(error).toMatchObject({ name: 'PdfExportError', message, cause: failure });
  });

  it('a PdfExportError passes through; a failed write gives its own message', async () => {
    const own = new PdfExportError('own');
    expect(await run(() => Promise.reject(own))).toBe(own);
    const write = new Error('disk full');
    const error = await run(async () => new jsPDF(), () => Promise.reject(write));
    expect(error).toMatchObject({ name: 'PdfExportError', message: 'disk full', cause: write });
  });

  it('the finished document reaches the save step as PDF bytes', async () => {
    const saved: Uint8Array[] = [];
    await run(async () => new jsPDF(), async (bytes) => void saved.push(bytes));
    expect(new TextDecoder().decode(saved[0]!.subarray(0, 5))).toBe('%PDF-');
  });
});
