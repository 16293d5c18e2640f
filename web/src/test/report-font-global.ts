// Builds the report fonts once per test run, as the page build does, for tests that lay out PDFs.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { TestProject } from 'vitest/node';
import { buildReportFonts } from '../../tools/report-font/index.ts';

declare module 'vitest' {
  export interface ProvidedContext {
    reportFontFile: string;
    fallbackFontFile: string;
  }
}

export default async function setup(project: TestProject): Promise<() => void> {
  const dir = mkdtempSync(join(tmpdir(), 'quorvel-report-font-'));
  const fonts = await buildReportFonts();
  const file = join(dir, 'NotoSansSC-Regular.ttf');
  const fallbackFile = join(dir, 'DejaVuSans.ttf');
  writeFileSync(file, fonts.primary);
  writeFileSync(fallbackFile, fonts.fallback);
  project.provide('reportFontFile', file);
  project.provide('fallbackFontFile', fallbackFile);
  return () => rmSync(dir, { recursive: true, force: true });
}
