// @vitest-environment node
// Each import boundary of the page, proved by a small sample that breaks it (and one that keeps
// to it) linted with the page's own config under a path inside the folder concerned.
import { fileURLToPath } from 'node:url';
import { ESLint } from 'eslint';
import { beforeAll, describe, expect, it } from 'vitest';

const webDir = fileURLToPath(new URL('..', import.meta.url));
const eslint = new ESLint({ cwd: webDir });

const imports = 'no-restricted-imports';
const syntax = 'no-restricted-syntax';

/** The boundary rules the sample breaks; a parse failure shows as its message. */
async function firedRules(filePath: string, code: string): Promise<string[]> {
  const [result] = await eslint.lintText(code, { filePath: `${webDir}${filePath}` });
  return (result?.messages ?? [])
    .map((m) => m.ruleId ?? `fatal: ${m.message}`)
    .filter((rule) => rule === imports || rule === syntax || rule.startsWith('fatal'));
}

const cases: [string, string, string, string[]][] = [
  ['ui reads no store', 'src/ui/button.tsx', "import { useAppStore } from '../model/store';", [imports]],
  ['ui knows no store types', 'src/ui/button.tsx', "import type { AppState } from '../model/store/types';", [imports]],
  ['ui knows no platform', 'src/ui/link.tsx', "import { isDesktopShell } from '../platform';", [imports]],
  ['visuals read no store', 'src/visuals/diagram-panel.tsx', "import { useAppStore } from '../model/store';", [imports]],
  ['reports read no store', 'src/reports/chain-report.ts', "import { useAppStore } from '../model/store';", [imports]],
  ['views read the store', 'src/views/row-table.tsx', "import { useAppStore } from '../model/store';", []],
  ['ui uses the core', 'src/ui/value.tsx', "import { core } from '../core';", []],
  ['the core imports no layer above', 'src/core/index.ts', "import { useAppStore } from '../model/store';", [imports]],
  ['the store imports no view', 'src/model/store/create.ts', "import { RowTable } from '../../views/row-table';", [imports]],
  ['views import no frame', 'src/views/workspace/split-sync.ts', "import { syncLayout } from '../../frame/layout/layout-sync';", [imports]],
  ['reports import no frame', 'src/reports/chain-report.ts', "import { Root } from '../frame/root';", [imports]],
  ['views use the UI kit', 'src/views/workspace/split-sync.ts', "import { setPanelShown } from '../../ui';", []],
  ['the store imports no frame', 'src/model/store/create.ts', "import { Root } from '../../frame/root';", [imports]],
  ['invoke stays in the bindings', 'src/model/project-file/flows.ts', "import { invoke } from '../../platform/host';", [imports]],
  ['the invoke module stays in the bindings', 'src/frame/menubar.tsx', "import { invoke } from '../platform/host/invoke';", [imports]],
  ['the bridge stays in the bindings', 'src/views/x.ts', "import { bridgeMissingError } from '../platform/host/bridge';", [imports]],
  ['the command table stays in the bindings', 'src/platform/helpers.ts', "import { commandKeys } from './host/commands';", [imports]],
  ['platform helpers use named bindings only', 'src/platform/helpers.ts', "import { invoke } from './host';", [imports]],
  ['named bindings are open to all', 'src/model/project-file/flows.ts', "import { dialog, fs } from '../../platform/host';", []],
  ['the bindings use their own bridge', 'src/platform/host/fs.ts', "import { invoke } from './invoke';", []],
  ['no command key outside the bindings', 'src/frame/commands.ts', "export const key = 'plugin:fs|write_file';", [syntax]],
  ['no command key built outside the bindings', 'src/views/x.ts', 'export const key = (m: string) => `plugin:${m}|open`;', [syntax]],
  ['command keys in the bindings', 'src/platform/host/commands.ts', "export const key = 'plugin:fs|write_file';", []],
  ['tests spell keys as the host does', 'src/model/project-file/flows.test.ts', "export const key = 'plugin:fs|write_file';", []],
];

describe('import boundaries', () => {
  // The first lint loads the config and the parser, which takes seconds on a busy machine.
  beforeAll(() => firedRules('src/ui/warm-up.ts', ''), 60_000);

  it.each(cases)('%s', async (_name, filePath, code, expected) => {
    expect(await firedRules(filePath, code)).toEqual(expected);
  });
});
