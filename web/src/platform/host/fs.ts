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

// Chunked so that large files (PDF reports) stay within the argument limit of fromCharCode;
// chunks of 8 KiB passed with apply are some thirty times faster than 32 KiB spread as arguments.
const chunkSize = 0x2000;

/** The bytes as a text of one character (U+0000 to U+00FF) per byte. */
export function bytesToBinaryString(bytes: Uint8Array): string {
  let binary = '';
  for (let start = 0; start < bytes.length; start += chunkSize) {
    binary += String.fromCharCode.apply(null, bytes.subarray(start, start + chunkSize) as unknown as number[]);
  }
  return binary;
}

export function bytesToBase64(bytes: Uint8Array): string {
  return btoa(bytesToBinaryString(bytes));
}
