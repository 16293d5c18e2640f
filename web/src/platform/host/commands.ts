// Command keys of the host. Module commands are checked against the page's permission grant;
// names without the "plugin:" prefix go to the host's own dispatcher.

function moduleCommand(module: string, command: string): string {
  return `plugin:${module}|${command}`;
}

export const commandKeys = {
  dialogMessage: moduleCommand('dialog', 'message'),
  dialogOpen: moduleCommand('dialog', 'open'),
  dialogSave: moduleCommand('dialog', 'save'),
  fsReadTextFile: moduleCommand('fs', 'read_text_file'),
  fsWriteTextFile: moduleCommand('fs', 'write_text_file'),
  fsWriteFile: moduleCommand('fs', 'write_file'),
  openerOpenUrl: moduleCommand('opener', 'open_url'),
  openerOpenPath: moduleCommand('opener', 'open_path'),
  windowSetTitle: moduleCommand('window', 'set_title'),
  httpGetJson: 'http_get_json',
} as const;
