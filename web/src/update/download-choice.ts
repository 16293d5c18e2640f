// Which download of a release to offer: the user's platform, its recommended file first.
import type { PlatformName, ReleaseFile, ReleasePlatform } from './release-manifest';

interface NavigatorTexts {
  readonly platform: string;
  readonly userAgent: string;
}

export function detectPlatform(
  texts: NavigatorTexts = { platform: navigator.platform ?? '', userAgent: navigator.userAgent ?? '' },
): PlatformName {
  const platform = texts.platform.toLowerCase();
  const userAgent = texts.userAgent.toLowerCase();
  if (platform.includes('win') || userAgent.includes('windows')) return 'Windows';
  if (platform.includes('mac') || userAgent.includes('mac')) return 'macOS';
  if (platform.includes('linux') || userAgent.includes('linux')) return 'Linux';
  return 'Windows';
}

/**
 * The file to offer from a manifest's `platforms`: the entry of `platform`, else the first
 * entry; its first recommended file, else its first file. Nothing when that entry lists no files.
 * An entry without a file list fails.
 */
export function pickDownloadFile(
  platforms: readonly unknown[],
  platform: PlatformName = detectPlatform(),
): ReleaseFile | undefined {
  const entries = platforms as readonly (ReleasePlatform | null | undefined)[];
  const entry = entries.find((candidate) => candidate?.name === platform) ?? entries[0];
  if (entry === undefined) return undefined;
  if (!Array.isArray(entry?.files)) throw new Error('Release manifest has a platform without a file list.');
  const files = entry.files as (ReleaseFile | null | undefined)[];
  if (files.length === 0) return undefined;
  return files.find((file) => file?.recommended === true) ?? files[0] ?? undefined;
}
