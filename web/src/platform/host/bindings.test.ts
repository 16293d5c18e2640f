import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { dialog, fs, httpGetJson, invoke, opener, window as hostWindow } from '.';
import { bridgeMissingError } from './bridge';
import { installFakeHost, type FakeHost } from './fake-bridge';

let host: FakeHost;
beforeEach(() => {
  host = installFakeHost();
});
afterEach(() => host.uninstall());

describe('host bindings', () => {
  it.each([
    {
      name: 'dialog.message',
      call: () => dialog.message('Saved', { title: 'Quorvel', kind: 'warning' }),
      command: 'plugin:dialog|message',
      args: { message: 'Saved', title: 'Quorvel', kind: 'warning' },
    },
    {
      name: 'dialog.open',
      call: () =>
        dialog.open({
          title: 'Open',
          filters: [{ name: 'Project', extensions: ['quorvel.json', 'json'] }],
          multiple: false,
        }),
      command: 'plugin:dialog|open',
      args: {
        title: 'Open',
        filters: [{ name: 'Project', extensions: ['quorvel.json', 'json'] }],
        multiple: false,
      },
    },
    {
      name: 'dialog.save leaves out an undefined default path',
      call: () => dialog.save({ title: 'Save', defaultPath: undefined }),
      command: 'plugin:dialog|save',
      args: { title: 'Save' },
    },
    {
      name: 'fs.readTextFile',
      call: () => fs.readTextFile('/home/u/a.json'),
      command: 'plugin:fs|read_text_file',
      args: { path: '/home/u/a.json' },
    },
    {
      name: 'fs.writeTextFile',
      call: () => fs.writeTextFile('/home/u/a.json', '{"a":"公差"}'),
      command: 'plugin:fs|write_text_file',
      args: { path: '/home/u/a.json', contents: '{"a":"公差"}' },
    },
    {
      name: 'fs.writeFile sends the bytes as Base64',
      call: () => fs.writeFile('/home/u/r.pdf', new Uint8Array([0, 255, 37, 80, 68, 70])),
      command: 'plugin:fs|write_file',
      args: { path: '/home/u/r.pdf', contents: 'AP8lUERG' },
    },
    {
      name: 'opener.openUrl',
      call: () => opener.openUrl('https://example.invalid/x'),
      command: 'plugin:opener|open_url',
      args: { url: 'https://example.invalid/x' },
    },
    {
      name: 'opener.openPath',
      call: () => opener.openPath('/home/u/r.pdf'),
      command: 'plugin:opener|open_path',
      args: { path: '/home/u/r.pdf' },
    },
    {
      name: 'window.setTitle',
      call: () => hostWindow.setTitle('Quorvel — 项目'),
      command: 'plugin:window|set_title',
      args: { title: 'Quorvel — 项目' },
    },
    {
      name: 'httpGetJson',
      call: () => httpGetJson('https://updates.quorvel.invalid/quorvel/latest.json'),
      command: 'http_get_json',
      args: { url: 'https://updates.quorvel.invalid/quorvel/latest.json' },
    },
  ])('$name sends its command and argument record', async ({ call, command, args }) => {
    await call();
    expect(host.calls).toEqual([{ command, args }]);
  });

  it('passes the chosen path and a dismissal through', async () => {
    host.handle('plugin:dialog|save', (args) => (args.defaultPath ? `/picked/${args.defaultPath}` : null));
    expect(await dialog.save({ defaultPath: 'a.quorvel.json' })).toBe('/picked/a.quorvel.json');
    expect(await dialog.save({})).toBeNull();
  });

  it('rejects with the host error text itself', async () => {
    host.handle('plugin:fs|read_text_file', () => {
      throw 'path not allowed';
    });
    await expect(fs.readTextFile('/etc/passwd')).rejects.toBe('path not allowed');
  });

  it('tells a file larger than the host reads by its own error', async () => {
    host.handle('plugin:fs|read_text_file', (args) => {
      throw `cannot read ${String(args.path)}: the file is larger than 128 MiB`;
    });
    const refused: unknown = await fs.readTextFile('/home/u/big: the file is larger than 1 MiB').catch((e: unknown) => e);
    expect(refused).toBeInstanceOf(fs.FileTooLargeError);
    expect((refused as fs.FileTooLargeError).maxBytes).toBe(128 * 2 ** 20);
  });

  it('rejects every call outside the desktop host', async () => {
    host.uninstall();
    await expect(invoke('plugin:window|set_title', { title: 'x' })).rejects.toBe(bridgeMissingError);
  });
});

describe('bytes to Base64', () => {
  it.each([
    { name: 'empty', bytes: new Uint8Array(0) },
    { name: 'one byte of padding', bytes: new Uint8Array([1, 2]) },
    // Longer than one conversion chunk, so chunk boundaries must not shift the encoding.
    { name: 'several chunks', bytes: Uint8Array.from({ length: 100_003 }, (_, i) => (i * 7919) % 256) },
  ])('$name matches the standard encoding', async ({ bytes }) => {
    await fs.writeFile('/f', bytes);
    expect(host.calls[0]?.args.contents).toBe(Buffer.from(bytes).toString('base64'));
  });
});
