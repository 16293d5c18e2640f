import { commandKeys } from './commands';
import { invoke } from './invoke';

export interface FileFilter {
  name: string;
  extensions: string[];
}

export type MessageKind = 'info' | 'warning' | 'error';

interface MessageOptions {
  title?: string;
  kind?: MessageKind;
}

export interface OpenDialogOptions {
  title?: string;
  filters?: FileFilter[];
  multiple?: boolean;
  directory?: boolean;
  defaultPath?: string;
}

export interface SaveDialogOptions {
  title?: string;
  filters?: FileFilter[];
  defaultPath?: string;
}

/** Shows a native message box; completes at once, without waiting for the user. */
export async function message(text: string, options: MessageOptions = {}): Promise<void> {
  await invoke(commandKeys.dialogMessage, { message: text, ...options });
}

/** The chosen path, or null when the user dismissed the dialog. */
export function open(options: OpenDialogOptions = {}): Promise<string | null> {
  return invoke<string | null>(commandKeys.dialogOpen, { ...options });
}

/** The chosen path, or null when the user dismissed the dialog. */
export function save(options: SaveDialogOptions = {}): Promise<string | null> {
  return invoke<string | null>(commandKeys.dialogSave, { ...options });
}
