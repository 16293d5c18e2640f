// The plain-browser stand-ins for the host's file dialogs: a file chooser and a download.
import { fs } from '../../platform/host';

const projectFileAccept = '.json,application/json';

/**
 * A file the user picked in the browser: its name, and its bytes or the reason it could not be
 * read. The bytes are handed on undecoded: decoding and encoding again cost more than reading a
 * large file.
 */
export type PickedFile = { name: string; bytes: Uint8Array } | { name: string; error: unknown };

/**
 * Lets the user pick one file and yields its name and bytes (none for an empty file) or its read
 * error, or null when the chooser was cancelled or nothing was chosen. A file of more than
 * `maxBytes` is not read at all: its error is a FileTooLargeError.
 */
export function pickFile(maxBytes = Infinity): Promise<PickedFile | null> {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = projectFileAccept;
    input.style.display = 'none';
    const finish = (picked: PickedFile | null) => {
      input.remove();
      resolve(picked);
    };
    input.addEventListener('change', () => {
      const file = input.files?.[0];
      if (!file) return finish(null);
      if (file.size > maxBytes) return finish({ name: file.name, error: new fs.FileTooLargeError(maxBytes) });
      file.arrayBuffer().then(
        (buffer) => finish({ name: file.name, bytes: new Uint8Array(buffer) }),
        (error: unknown) => finish({ name: file.name, error }),
      );
    });
    input.addEventListener('cancel', () => finish(null));
    document.body.append(input);
    input.click();
  });
}

/**
 * Lets the user pick one file and yields its text (empty for an empty file), or null when the
 * chooser was cancelled, nothing was chosen or reading failed.
 */
export async function pickTextFile(): Promise<string | null> {
  const picked = await pickFile();
  return picked && 'bytes' in picked ? new TextDecoder().decode(picked.bytes) : null;
}

/** Starts a download of `text` as a JSON file named `fileName`. */
export function downloadTextFile(fileName: string, text: string): void {
  const address = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
  const link = document.createElement('a');
  link.href = address;
  link.download = fileName;
  link.style.display = 'none';
  document.body.append(link);
  try {
    link.click();
  } finally {
    link.remove();
    URL.revokeObjectURL(address);
  }
}
