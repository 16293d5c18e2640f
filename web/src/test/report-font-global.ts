// Builds the report font once per test run, as the page build does, for tests that lay out PDFs.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { TestProject } from 'vitest/node';
import { buildReportFont } from '../../tools/report-font/index.ts';

declare module 'vitest' {
  export interface ProvidedContext {
    reportFontFile: string;
  }
}

export default async function setup(project: TestProject): Promise<() => void> {
  const dir = mkdtempSync(join(tmpdir(), 'quorvel-report-font-'));
  const file = join(dir, 'NotoSansSC-Regular.ttf');
  writeFileSync(file, await buildReportFont());
  project.provide('reportFontFile', file);
  return () => rmSync(dir, { recursive: true, force: true });
}
