import { commandKeys } from './commands';
import { invoke } from './invoke';

/** The JSON value the host fetched; rejects with the host's error text ("HTTP_404", ...). */
export function httpGetJson(url: string): Promise<unknown> {
  return invoke(commandKeys.httpGetJson, { url });
}
