// The one error an export ends with, and the failure texts of the frame. The three Chinese texts
// exist in one language only and reach the user unchanged in both locales.

export const fontLoadFailedText = '无法加载 PDF 中文字体';
export const canvasFailedText = '无法创建 diagram 画布';
export const imageFailedText = '无法渲染尺寸链示意图';

export class PdfExportError extends Error {
  constructor(message: string, options?: { cause?: unknown }) {
    super(message, options);
    this.name = 'PdfExportError';
  }
}

/**
 * A PdfExportError for any failure: one passes through unchanged, an error object gives its
 * message, anything else (hosts report some failures as bare texts) gives `fallbackText`.
 */
export function toPdfExportError(failure: unknown, fallbackText: string): PdfExportError {
  if (failure instanceof PdfExportError) return failure;
  const message = failure instanceof Error ? failure.message : fallbackText;
  return new PdfExportError(message, { cause: failure });
}
