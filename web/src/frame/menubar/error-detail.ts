// The core's reader and writer tell why they refused a text or a project in an object that the
// thrown error carries (a project limit, a project-file fault).

/** The object that `error` carries under `member`, or null when it carries none. */
export function errorDetail<T extends object>(error: unknown, member: string): T | null {
  if (typeof error !== 'object' || error === null || !(member in error)) return null;
  const detail = (error as Record<string, unknown>)[member];
  return typeof detail === 'object' && detail !== null ? (detail as T) : null;
}
