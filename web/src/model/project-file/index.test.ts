import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { core } from '../../core';
import { installFakeHost, type FakeHost } from '../../platform/host/fake-bridge';
import { openProjectFile, saveProjectFile, saveProjectFileAs } from '.';

const SAVE = 'plugin:dialog|save';
const WRITE = 'plugin:fs|write_text_file';

let host: FakeHost;
beforeEach(() => {
  host = installFakeHost();
});
afterEach(() => {
  host.uninstall();
  vi.restoreAllMocks();
});

describe('project file flows on the core', () => {
  type Project = ReturnType<typeof core.createProject>;
  it.each([
    {
      locale: 'en-US',
      name: 'Gearbox',
      save: (project: Project) => saveProjectFile(undefined, { project, unreadableTexts: [] }, 'en-US'),
      titleKey: 'dialog.saveProject',
    },
    {
      locale: 'zh-CN',
      name: '',
      save: (project: Project) => saveProjectFileAs({ project, unreadableTexts: [] }, 'zh-CN'),
      titleKey: 'dialog.saveProjectAs',
    },
  ])('asks with the $titleKey title and the default name in $locale; the file reads back', async ({
    locale,
    name,
    save,
    titleKey,
  }) => {
    const project = core.createProject(name, true, locale);
    host.handle(SAVE, () => '/home/u/p.quorvel.json');
    expect(await save(project)).toEqual({ status: 'saved', path: '/home/u/p.quorvel.json' });

    const [dialogCall, writeCall] = host.calls;
    const fileName = `${name || core.translate(locale, 'common.unnamedProject')}.quorvel.json`;
    expect(dialogCall?.args).toMatchObject({ title: core.translate(locale, titleKey), defaultPath: fileName });
    expect(writeCall?.command).toBe(WRITE);
    const reread = core.parseProjectFile(writeCall?.args.contents as string);
    expect({ ...reread, updatedAt: project.updatedAt }).toEqual(project);
  });

  it('logs the reader error of a file that is not a project and opens nothing', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    host.handle('plugin:dialog|open', () => '/home/u/list.json');
    host.handle('plugin:fs|read_text_file', () => '{"projectName": "x"}');
    expect(await openProjectFile('en-US')).toBeNull();
    expect(error).toHaveBeenCalledWith('打开项目失败:', expect.objectContaining({ message: '无效的项目文件格式' }));
  });
});
