import { commandKeys } from './commands';
import { invoke } from './invoke';

/** A file larger than the most a read takes, refused before anything of it was read. */
export class FileTooLargeError extends Error {
  constructor(
    readonly maxBytes: number,
    message = `the file is larger than ${maxBytes / 2 ** 20} MiB`,
  ) {
    super(message);
    this.name = 'FileTooLargeError';
  }
}

// How the host's read refuses such a file: "cannot read <path>: the file is larger than 128 MiB"
// (host/shell/atomic_file.cpp; a host test holds the text).
const hostTooLarge = /: the file is larger than (\d+) MiB$/;

/**
 * The whole file, decoded as UTF-8. Rejects with the host's error text, or with a
 * FileTooLargeError for a file larger than the host reads.
 */
export async function readTextFile(path: string): Promise<string> {
  try {
    return await invoke<string>(commandKeys.fsReadTextFile, { path });
  } catch (error) {
    const tooLarge = typeof error === 'string' ? hostTooLarge.exec(error) : null;
    throw tooLarge ? new FileTooLargeError(Number(tooLarge[1]) * 2 ** 20, error as string) : error;
  }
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
