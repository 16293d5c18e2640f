import { commandKeys } from './commands';
import { invoke } from './invoke';

/** Opens the address with the system's default handler for its scheme. */
export async function openUrl(url: string): Promise<void> {
  await invoke(commandKeys.openerOpenUrl, { url });
}

/** Opens a file with the system's default application for it. */
export async function openPath(path: string): Promise<void> {
  await invoke(commandKeys.openerOpenPath, { path });
}
