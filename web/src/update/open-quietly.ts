import { openExternalUrl } from '../platform';

/** Opens `url` outside the page; a refusal (an address the host does not allow) shows nothing. */
export function openQuietly(url: string): void {
  openExternalUrl(url).catch(() => undefined);
}
