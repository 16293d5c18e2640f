import { commandKeys } from './commands';
import { invoke } from './invoke';

/** The whole file, decoded as UTF-8. */
export function readTextFile(path: string): Promise<string> {
  return invoke<string>(commandKeys.fsReadTextFile, { path });
}

/** Replaces the file with `contents`, encoded as UTF-8. */
export async function writeTextFile(path: string, contents: string): Promise<void> {
  await invoke(commandKeys.fsWriteTextFile, { path, contents });
}

/** Replaces the file with `bytes`; they cross the channel as standard Base64. */
export async function writeFile(path: string, bytes: Uint8Array): Promise<void> {
  await invoke(commandKeys.fsWriteFile, { path, contents: bytesToBase64(bytes) });
}

// Chunked so that large files (PDF reports) stay within the argument limit of fromCharCode.
const chunkSize = 0x8000;

export function bytesToBase64(bytes: Uint8Array): string {
  let binary = '';
  for (let start = 0; start < bytes.length; start += chunkSize) {
    binary += String.fromCharCode(...bytes.subarray(start, start + chunkSize));
  }
  return btoa(binary);
}
