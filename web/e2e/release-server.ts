// Stand-ins for the release manifest and the release API on 127.0.0.1. Each path answers with a
// status and a body, or holds the request open without answering. Cross-origin reads are allowed,
// as the maker's hosts allow them for the page.
import { createServer, type IncomingMessage, type ServerResponse } from 'node:http';

export interface ReleaseRoute {
  status?: number;
  /** Text as it stands; anything else is sent as JSON. */
  body?: unknown;
  headers?: Record<string, string>;
  /** Never answer (the request times out on the client's side). */
  stall?: boolean;
}

export interface ReleaseServer {
  url(path: string): string;
  /** How many requests reached `path`. */
  hits(path: string): number;
  close(): Promise<void>;
}

export async function startReleaseServer(routes: Record<string, ReleaseRoute>): Promise<ReleaseServer> {
  const hits = new Map<string, number>();
  const server = createServer((request: IncomingMessage, response: ServerResponse) => {
    const path = new URL(request.url ?? '/', 'http://127.0.0.1').pathname;
    hits.set(path, (hits.get(path) ?? 0) + 1);
    const route = routes[path] ?? { status: 404, body: 'not found' };
    if (route.stall) return;
    const body = typeof route.body === 'string' ? route.body : JSON.stringify(route.body ?? null);
    response.writeHead(route.status ?? 200, {
      'Content-Type': typeof route.body === 'string' ? 'text/plain' : 'application/json',
      'Access-Control-Allow-Origin': '*',
      ...route.headers,
    });
    response.end(body);
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const address = server.address();
  if (!address || typeof address !== 'object') throw new Error('the release server has no port');
  return {
    url: (path) => `http://127.0.0.1:${address.port}${path}`,
    hits: (path) => hits.get(path) ?? 0,
    close: () =>
      new Promise<void>((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}

/** A small manifest of `version` with one Linux download. */
export function releaseManifest(version: string) {
  return {
    version,
    releasedAt: '2026-07-01',
    platforms: [{ name: 'Linux', files: [{ url: 'https://dl.test/q.deb', label: 'Debian package', recommended: true }] }],
  };
}
