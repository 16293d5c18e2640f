import { beforeEach, describe, expect, it, vi } from 'vitest';
import { core, type LocaleId, type ProjectFileContent } from '../../core';
import type { AppState, SaveOutcome } from '../../model/store';
import type { OpenOutcome } from '../../model/project-file';
import { createFileCommands, type FileCommandDeps } from './file-commands';

const project = core.createProject('Gearbox', true, 'en-US', '2026-01-01T00:00:00.000Z');
const texts = [{ chainId: project.chains[0]!.id, field: 'targetCpk', text: 'abc' }];
const content: ProjectFileContent = { project, unreadableTexts: texts };

function setUp({
  isDirty = false,
  discard = false,
  opened = undefined as OpenOutcome<ProjectFileContent> | undefined,
  locale = 'en-US' as LocaleId,
} = {}) {
  const state = {
    isDirty,
    locale,
    loadProject: vi.fn(),
    saveProject: vi.fn<() => Promise<SaveOutcome>>(),
    saveProjectAs: vi.fn<() => Promise<SaveOutcome>>(),
  };
  const deps = {
    store: { getState: () => state as unknown as AppState },
    openProject: vi.fn(async () => opened ?? ({ status: 'cancelled' } as const)),
    confirmDiscardChanges: vi.fn(async () => discard),
    alert: vi.fn(),
    translate: (key: string, params?: Record<string, string | number>) => core.translate(locale, key, params),
  } satisfies FileCommandDeps;
  return { state, deps, commands: createFileCommands(deps) };
}

describe('Open', () => {
  it('opens the chosen file without asking when nothing is unsaved', async () => {
    const { state, deps, commands } = setUp({ opened: { status: 'opened', path: '/home/u/g.json', fileName: 'g.json', project: content } });
    await commands.open();
    expect(deps.confirmDiscardChanges).not.toHaveBeenCalled();
    expect(deps.openProject).toHaveBeenCalledWith('en-US');
    expect(state.loadProject).toHaveBeenCalledWith('/home/u/g.json', project, texts);
    expect(deps.alert).not.toHaveBeenCalled();
  });

  it.each([
    { answer: false, picks: 0, loads: 0 },
    { answer: true, picks: 1, loads: 1 },
  ])('asks first about unsaved changes; discard $answer', async ({ answer, picks, loads }) => {
    const { state, deps, commands } = setUp({ isDirty: true, discard: answer, opened: { status: 'opened', fileName: 'g.json', project: content } });
    await commands.open();
    expect(deps.confirmDiscardChanges).toHaveBeenCalledTimes(1);
    expect(deps.openProject).toHaveBeenCalledTimes(picks);
    expect(state.loadProject).toHaveBeenCalledTimes(loads);
  });

  it.each([
    { name: 'a cancelled picker', opened: { status: 'cancelled' }, alert: undefined },
    {
      name: 'an unreadable file',
      opened: { status: 'failed', stage: 'read', fileName: 'locked.json', error: 'permission denied' },
      alert: 'Could not open "locked.json": permission denied',
    },
    {
      name: 'a file that is not a project',
      opened: { status: 'failed', stage: 'parse', fileName: 'notes.json', error: new Error('无效的项目文件格式') },
      alert: 'Could not open "notes.json": It is not a Quorvel project file.',
    },
    {
      name: 'a project without chains',
      opened: { status: 'opened', path: '/home/u/empty.json', fileName: 'empty.json', project: { project: { ...project, chains: [] }, unreadableTexts: [] } },
      alert: 'Could not open "empty.json": The project holds no tolerance chain.',
    },
  ] satisfies { name: string; opened: OpenOutcome<ProjectFileContent>; alert: string | undefined }[])('keeps the current project after $name', async ({ opened, alert }) => {
    const { state, deps, commands } = setUp({ opened });
    await commands.open();
    expect(state.loadProject).not.toHaveBeenCalled();
    expect(deps.alert.mock.calls).toEqual(alert ? [[alert]] : []);
  });
});

describe('Save and Save As', () => {
  it.each([
    { outcome: { status: 'saved', path: '/home/u/g.json' } as const, alerts: 0 },
    { outcome: { status: 'cancelled' } as const, alerts: 0 },
    { outcome: { status: 'failed', error: 'read-only' } as const, alerts: 1 },
  ])('alerts only a failed save: $outcome.status', async ({ outcome, alerts }) => {
    const { state, deps, commands } = setUp();
    state.saveProject.mockResolvedValue(outcome);
    state.saveProjectAs.mockResolvedValue(outcome);
    await commands.save();
    await commands.saveAs();
    expect(state.saveProject).toHaveBeenCalledTimes(1);
    expect(state.saveProjectAs).toHaveBeenCalledTimes(1);
    expect(deps.alert).toHaveBeenCalledTimes(alerts * 2);
    if (alerts) {
      expect(deps.alert).toHaveBeenCalledWith(
        'Save failed. Please choose a location with Save As, or verify the app can write to that file.',
      );
    }
  });
});

// The core's own refusals, so that the texts follow what the reader and the writer report.
function thrownBy(call: () => unknown): unknown {
  try {
    call();
  } catch (error) {
    return error;
  }
  throw new Error('nothing was thrown');
}

describe('projects beyond what a project file holds', () => {
  const { maxChains, maxRows } = core.projectFileLimits;

  it('says why such a project is not saved', async () => {
    const chains = Array.from({ length: maxChains + 1 }, () => project.chains[0]!);
    const error = thrownBy(() => core.serializeProject({ ...project, chains }));
    const { state, deps, commands } = setUp();
    state.saveProject.mockResolvedValue({ status: 'failed', error });
    await commands.save();
    expect(deps.alert.mock.calls).toEqual([
      [
        `The project was not saved: It holds ${maxChains + 1} chains; a project file holds at most ${maxChains}. ` +
          'Remove rows or chains, then save again.',
      ],
    ]);
  });

  it('says why a small file of a million empty rows is not opened', async () => {
    const text = `{"chains":[{"chainRows":[${Array(1_000_000).fill('{}').join(',')}]}]}`;
    const error = thrownBy(() => core.parseProjectFile(text));
    const { state, deps, commands } = setUp({ opened: { status: 'failed', stage: 'parse', fileName: 'rows.json', error } });
    await commands.open();
    expect(state.loadProject).not.toHaveBeenCalled();
    expect(deps.alert.mock.calls).toEqual([
      [`Could not open "rows.json": It holds more than ${maxRows} rows, the most a project file may hold.`],
    ]);
  });

  it.each([
    { locale: 'en-US', alert: 'Could not open "huge.json": It is larger than 128 MiB, the most a project file may hold.' },
    { locale: 'zh-CN', alert: '无法打开「huge.json」：它大于项目文件允许的最大大小 128 MiB。' },
  ] as const)('says in $locale why a file too large to read is not opened', async ({ locale, alert }) => {
    // The core's own refusal, so a limit printed in the wrong unit shows here.
    const error = thrownBy(() => core.parseProjectFile(' '.repeat(core.projectFileLimits.maxBytes + 1)));
    const { deps, commands } = setUp({ locale, opened: { status: 'failed', stage: 'read', fileName: 'huge.json', error } });
    await commands.open();
    expect(deps.alert.mock.calls).toEqual([[alert]]);
  });
});

describe('files that hold no project', () => {
  it.each([
    {
      text: '{\n  "chains": [\n}',
      en: 'Its text is not valid JSON (error at line 3, column 1).',
      zh: '其内容不是有效的 JSON（错误位于第 3 行第 1 列）。',
    },
    {
      text: `${'['.repeat(300)}${']'.repeat(300)}`,
      en: 'Its lists and objects are nested more than 256 levels deep.',
      zh: '其中的列表和对象嵌套超过 256 层。',
    },
    { text: '{"chains": [{}, "chain"]}', en: 'Chain 2 in it is not a JSON object.', zh: '其中第 2 条尺寸链不是 JSON 对象。' },
    {
      text: '{"chains": [{"chainRows": [{}, {}, null]}]}',
      en: 'Row 3 of chain 1 in it is not a JSON object.',
      zh: '其中第 1 条尺寸链的第 3 行不是 JSON 对象。',
    },
    { text: '[]', en: 'It is not a Quorvel project file.', zh: '该文件不是有效的 Quorvel 项目文件。' },
  ])('are refused saying why, in the interface language: $en', async ({ text, en, zh }) => {
    const error = thrownBy(() => core.parseProjectFile(text));
    for (const [locale, reason, start] of [
      ['en-US', en, 'Could not open "p.json": '],
      ['zh-CN', zh, '无法打开「p.json」：'],
    ] as const) {
      const { state, deps, commands } = setUp({ locale, opened: { status: 'failed', stage: 'parse', fileName: 'p.json', error } });
      await commands.open();
      expect(state.loadProject).not.toHaveBeenCalled();
      expect(deps.alert.mock.calls).toEqual([[start + reason]]);
    }
  });
});

describe('replacing the project', () => {
  let replace: ReturnType<typeof vi.fn<() => void>>;
  beforeEach(() => {
    replace = vi.fn<() => void>();
  });

  it.each([
    { isDirty: false, discard: false, asked: 0, replaced: 1 },
    { isDirty: true, discard: false, asked: 1, replaced: 0 },
    { isDirty: true, discard: true, asked: 1, replaced: 1 },
  ])('unsaved $isDirty, discard $discard', async ({ isDirty, discard, asked, replaced }) => {
    const { deps, commands } = setUp({ isDirty, discard });
    await commands.replaceProject(replace);
    expect(deps.confirmDiscardChanges).toHaveBeenCalledTimes(asked);
    expect(replace).toHaveBeenCalledTimes(replaced);
  });
});
