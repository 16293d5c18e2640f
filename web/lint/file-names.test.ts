// @vitest-environment node
// One naming rule for the page's own files: kebab-case, whatever they export.
import { readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

const webDir = fileURLToPath(new URL('..', import.meta.url));
const kebabCase = /^[a-z0-9]+(-[a-z0-9]+)*(\.[a-z0-9]+)*$/;

function sourceFiles(folder: string): string[] {
  return readdirSync(`${webDir}${folder}`, { recursive: true, encoding: 'utf8' })
    .filter((path) => /\.(ts|tsx|mjs|css)$/.test(path))
    .map((path) => `${folder}/${path}`);
}

describe('file names', () => {
  it.each(['src', 'e2e', 'bench', 'tools'])('%s holds kebab-case file names only', (folder) => {
    const offenders = sourceFiles(folder).filter((path) => !kebabCase.test(path.split('/').at(-1)!));
    expect(offenders).toEqual([]);
  });
});
