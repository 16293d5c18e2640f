// The update check and its texts.
export { checkForUpdates, unexpectedFailureMessage, type UpdateCheckOptions } from './check-for-updates';
export { detectPlatform, pickDownloadFile } from './download-choice';
export { formatNameList, formatReleaseDate } from './format';
export {
  fetchReleaseManifest,
  invalidApiManifestMessage,
  invalidManifestShapeMessage,
  isReleaseManifest,
  manifestUnavailableMessage,
  type ReleaseEndpoints,
  type ReleaseManifest,
} from './release-manifest';
export { readUpdateCache, updateCacheKey, updateCacheTtlMs, writeUpdateCache } from './update-cache';
export type { UpdateAvailable, UpdateCheckResult } from './update-result';
export { compareVersions, parseVersion } from './version';
