import { commandKeys } from './commands';
import { invoke } from './invoke';

export async function setTitle(title: string): Promise<void> {
  await invoke(commandKeys.windowSetTitle, { title });
}
