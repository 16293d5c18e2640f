// The product configuration and build constants. The hosts of the update endpoints are build
// settings (VITE_QUORVEL_*_ORIGIN); their paths are fixed. No other code names a host.
import { version } from '../../package.json';

interface ProductConfig {
  readonly productName: string;
  readonly downloadPageUrl: string;
  readonly releaseManifestUrl: string;
  readonly releaseApiUrl: string;
}

const env = import.meta.env as Record<string, string | undefined>;

function endpoint(origin: string | undefined, fallbackOrigin: string, path: string): string {
  const url = new URL(path, origin || fallbackOrigin);
  if (url.protocol !== 'https:') throw new Error(`update endpoint must be https: ${url.href}`);
  return url.href;
}

export const productConfig: ProductConfig = Object.freeze({
  productName: 'Quorvel Calculator',
  downloadPageUrl: endpoint(
    env.VITE_QUORVEL_SITE_ORIGIN,
    'https://www.quorvel.invalid',
    '/quorvel#downloads',
  ),
  releaseManifestUrl: endpoint(
    env.VITE_QUORVEL_CDN_ORIGIN,
    'https://updates.quorvel.invalid',
    '/quorvel/latest.json',
  ),
  releaseApiUrl: endpoint(
    env.VITE_QUORVEL_API_ORIGIN,
    'https://api.quorvel.invalid',
    '/api/quorvel/release',
  ),
});

/** The "version" of web/package.json, which the host's build reads as well. */
export const appVersion: string = version;
export const appReleaseDate = '2026-06-26';
export const appAuthors: readonly string[] = Object.freeze(['Lena Brandt', 'Kai Morita', 'Ines Valdés']);
/** The same text in every interface language. */
export const reportFooterTitle = '公差链 · Tolerance Chain';
