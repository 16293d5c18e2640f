import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost, type FakeHost } from '../../platform/host/fake-bridge';
import {
  createProjectFileFlows,
  directSaveFailedLog,
  openFailedLog,
  saveFailedLog,
  type ProjectFileCodec,
} from './flows';

interface FakeProject {
  projectName: string;
  chains: unknown[];
}

// Enough of the core's project-file functions to watch the flows route text, names and errors.
const codec: ProjectFileCodec<FakeProject> = {
  maxFileBytes: 1024,
  parseProjectFile(text) {
    const value = JSON.parse(typeof text === 'string' ? text : new TextDecoder().decode(text)) as unknown;
    if (typeof value !== 'object' || value === null || !Array.isArray((value as FakeProject).chains)) {
      throw new Error('无效的项目文件格式');
    }
    return value as FakeProject;
  },
  serializeProject: (project) => JSON.stringify(project, null, 2),
  defaultProjectFileName: (project) => `${project.projectName}.quorvel.json`,
  projectFileDialogOptions: (locale, mode) => ({
    title: `${locale}:${mode}`,
    filters: [{ name: 'Quorvel Project', extensions: ['quorvel.json', 'json'] }],
  }),
};
const flows = createProjectFileFlows(codec);
const project: FakeProject = { projectName: 'Gearbox', chains: [{ id: 'c1' }] };
const projectText = codec.serializeProject(project);
const filters = [{ name: 'Quorvel Project', extensions: ['quorvel.json', 'json'] }];

const SAVE = 'plugin:dialog|save';
const OPEN = 'plugin:dialog|open';
const WRITE = 'plugin:fs|write_text_file';
const READ = 'plugin:fs|read_text_file';

let host: FakeHost;
let warn: ReturnType<typeof vi.spyOn>;
let error: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  host = installFakeHost();
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
  error = vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  host.uninstall();
  vi.restoreAllMocks();
});

/** The write fails for the paths listed, as the host's permission check refuses them. */
function refuseWritesTo(...paths: string[]) {
  host.handle(WRITE, (args) => {
    if (paths.includes(args.path as string)) throw `forbidden path: ${String(args.path)}`;
    return null;
  });
}

const commandsOf = (h: FakeHost) => h.calls.map((call) => call.command);

describe('desktop save', () => {
  it('writes straight to a known path without a dialog', async () => {
    expect(await flows.saveProjectFile('/home/u/g.quorvel.json', project, 'en-US')).toEqual({
      status: 'saved',
      path: '/home/u/g.quorvel.json',
    });
    expect(host.calls).toEqual([{ command: WRITE, args: { path: '/home/u/g.quorvel.json', contents: projectText } }]);
  });

  it('asks for a path under the default name when none is known and writes there', async () => {
    host.handle(SAVE, () => '/home/u/picked.quorvel.json');
    expect(await flows.saveProjectFile(undefined, project, 'zh-CN')).toEqual({
      status: 'saved',
      path: '/home/u/picked.quorvel.json',
    });
    expect(host.calls).toEqual([
      { command: SAVE, args: { title: 'zh-CN:save', filters, defaultPath: 'Gearbox.quorvel.json' } },
      { command: WRITE, args: { path: '/home/u/picked.quorvel.json', contents: projectText } },
    ]);
  });

  it.each([
    { chosen: null, outcome: { status: 'cancelled' } },
    { chosen: '/home/u/elsewhere.json', outcome: { status: 'saved', path: '/home/u/elsewhere.json' } },
  ])('falls back to the dialog proposing the known path when the direct write fails ($chosen)', async ({ chosen, outcome }) => {
    refuseWritesTo('/mnt/usb/g.quorvel.json');
    host.handle(SAVE, () => chosen);
    expect(await flows.saveProjectFile('/mnt/usb/g.quorvel.json', project, 'en-US')).toEqual(outcome);
    expect(warn).toHaveBeenCalledWith(directSaveFailedLog, 'forbidden path: /mnt/usb/g.quorvel.json');
    expect(host.calls[1]).toEqual({
      command: SAVE,
      args: { title: 'en-US:save', filters, defaultPath: '/mnt/usb/g.quorvel.json' },
    });
    expect(commandsOf(host)).toEqual(chosen ? [WRITE, SAVE, WRITE] : [WRITE, SAVE]);
    expect(error).not.toHaveBeenCalled();
  });

  it('gives cancelled and writes nothing when the dialog is dismissed', async () => {
    expect(await flows.saveProjectFile(undefined, project, 'en-US')).toEqual({ status: 'cancelled' });
    expect(commandsOf(host)).toEqual([SAVE]);
  });

  it.each([
    {
      name: 'the dialog raising',
      setUp: () =>
        host.handle(SAVE, () => {
          throw 'dialog failed';
        }),
      failure: 'dialog failed',
    },
    {
      name: 'the write to the chosen path failing',
      setUp: () => {
        host.handle(SAVE, () => '/root/x.json');
        refuseWritesTo('/root/x.json');
      },
      failure: 'forbidden path: /root/x.json',
    },
  ])('gives failed and logs it on $name', async ({ setUp, failure }) => {
    setUp();
    expect(await flows.saveProjectFile(undefined, project, 'en-US')).toEqual({ status: 'failed', error: failure });
    expect(error).toHaveBeenCalledWith(saveFailedLog, failure);
  });

  it('Save As proposes the default name even when the project has a path', async () => {
    host.handle(SAVE, () => '/home/u/copy.quorvel.json');
    expect(await flows.saveProjectFileAs(project, 'en-US')).toEqual({ status: 'saved', path: '/home/u/copy.quorvel.json' });
    expect(host.calls[0]).toEqual({
      command: SAVE,
      args: { title: 'en-US:save-as', filters, defaultPath: 'Gearbox.quorvel.json' },
    });
  });

  it('Save As gives cancelled when dismissed and failed when the write is refused', async () => {
    expect(await flows.saveProjectFileAs(project, 'en-US')).toEqual({ status: 'cancelled' });
    host.handle(SAVE, () => '/etc/x.json');
    refuseWritesTo('/etc/x.json');
    expect(await flows.saveProjectFileAs(project, 'en-US')).toEqual({
      status: 'failed',
      error: 'forbidden path: /etc/x.json',
    });
    expect(error).toHaveBeenCalledWith(saveFailedLog, 'forbidden path: /etc/x.json');
  });

  it.each([
    { projectName: '../../etc/passwd', expected: '....etcpasswd.quorvel.json' },
    { projectName: 'C:\\Users\\a\0b', expected: 'C:Usersab.quorvel.json' },
    { projectName: ' Gear / box ', expected: ' Gear  box .quorvel.json' },
  ])('proposes "$expected" for the name $projectName', async ({ projectName, expected }) => {
    await flows.saveProjectFileAs({ projectName, chains: [] }, 'en-US');
    expect(host.calls[0]?.args.defaultPath).toBe(expected);
  });
});

describe('desktop open', () => {
  it('reads and parses the chosen file', async () => {
    host.handle(OPEN, () => '/home/u/g.quorvel.json');
    host.handle(READ, () => projectText);
    expect(await flows.openProjectFile('en-US')).toEqual({ path: '/home/u/g.quorvel.json', project });
    expect(host.calls).toEqual([
      { command: OPEN, args: { title: 'en-US:open', filters, multiple: false } },
      { command: READ, args: { path: '/home/u/g.quorvel.json' } },
    ]);
  });

  it('opens nothing and logs nothing when the dialog is dismissed', async () => {
    expect(await flows.openProjectFile('en-US')).toBeNull();
    expect(commandsOf(host)).toEqual([OPEN]);
    expect(error).not.toHaveBeenCalled();
  });

  it.each([
    { name: 'an unreadable file', read: () => { throw 'permission denied'; }, logged: 'permission denied' },
    { name: 'a list at the top level', read: () => '[]', logged: new Error('无效的项目文件格式') },
    { name: 'invalid JSON', read: () => '{"chains": [', logged: expect.any(SyntaxError) },
  ])('logs $name as an open failure and gives nothing', async ({ read, logged }) => {
    host.handle(OPEN, () => '/home/u/bad.json');
    host.handle(READ, read);
    expect(await flows.openProjectFile('en-US')).toBeNull();
    expect(error).toHaveBeenCalledWith(openFailedLog, logged);
  });
});

describe('desktop open outcome', () => {
  it.each([
    { name: 'an unreadable file', read: () => { throw 'permission denied'; }, stage: 'read', error: 'permission denied' },
    { name: 'a text that is not a project', read: () => '[]', stage: 'parse', error: new Error('无效的项目文件格式') },
  ])('names the file and the stage for $name', async ({ read, stage, error }) => {
    host.handle(OPEN, () => 'C:\\work\\bad.json');
    host.handle(READ, read);
    expect(await flows.openProjectFileOutcome('en-US')).toEqual({ status: 'failed', stage, fileName: 'bad.json', error });
  });

  it("tells a file the host refused by its size as a project file's limit", async () => {
    host.handle(OPEN, () => '/home/u/huge.json');
    host.handle(READ, () => {
      throw 'cannot read /home/u/huge.json: the file is larger than 128 MiB';
    });
    const outcome = await flows.openProjectFileOutcome('en-US');
    expect(outcome).toMatchObject({ status: 'failed', stage: 'read', fileName: 'huge.json' });
    expect(outcome.status === 'failed' && outcome.error).toMatchObject({
      projectLimit: { limit: 'bytes', maximum: 128 * 2 ** 20 },
    });
  });

  it('gives the path and the file name of an opened project', async () => {
    host.handle(OPEN, () => '/home/u/g.quorvel.json');
    host.handle(READ, () => projectText);
    expect(await flows.openProjectFileOutcome('en-US')).toEqual({
      status: 'opened',
      path: '/home/u/g.quorvel.json',
      fileName: 'g.quorvel.json',
      project,
    });
  });
});

describe('browser save', () => {
  let downloads: { name: string; text: Promise<string> }[];
  beforeEach(() => {
    host.uninstall();
    downloads = [];
    const blobs = new Map<string, Blob>();
    // jsdom has no object addresses; keep the blobs to read back what would be downloaded.
    URL.createObjectURL = (blob: Blob) => {
      const address = `blob:test/${blobs.size}`;
      blobs.set(address, blob);
      return address;
    };
    URL.revokeObjectURL = (address: string) => void blobs.delete(address);
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      downloads.push({ name: this.download, text: blobs.get(this.href)!.text() });
    });
  });

  it.each([
    { knownPath: undefined, name: 'Gearbox.quorvel.json' },
    { knownPath: 'Gearbox-2.quorvel.json', name: 'Gearbox-2.quorvel.json' },
    { knownPath: 'C:\\work/sub\\last.quorvel.json', name: 'last.quorvel.json' },
    { knownPath: '/home/u\\mixed/final.json', name: 'final.json' },
  ])('downloads under $name for the known path $knownPath', async ({ knownPath, name }) => {
    expect(await flows.saveProjectFile(knownPath, project, 'en-US')).toEqual({ status: 'saved', path: name });
    expect(downloads.map((d) => d.name)).toEqual([name]);
    expect(await downloads[0]!.text).toBe(projectText);
    expect(document.querySelector('a')).toBeNull();
  });

  it('Save As downloads under the default name, never the known one', async () => {
    expect(await flows.saveProjectFileAs({ ...project, projectName: 'a/b' }, 'en-US')).toEqual({
      status: 'saved',
      path: 'ab.quorvel.json',
    });
  });
});
