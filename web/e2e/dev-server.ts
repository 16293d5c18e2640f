// A Vite development server over web/ on a loopback port, for test pages that drive page modules
// directly without shipping in the built page.
import { createServer, type ViteDevServer } from 'vite';
import { fileURLToPath } from 'node:url';

const webDir = fileURLToPath(new URL('..', import.meta.url));

export async function startDevServer(): Promise<{ url: (path: string) => string; close: () => Promise<void> }> {
  const server: ViteDevServer = await createServer({
    root: webDir,
    configFile: fileURLToPath(new URL('../vite.config.ts', import.meta.url)),
    logLevel: 'warn',
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false },
  });
  await server.listen();
  const base = server.resolvedUrls?.local[0];
  if (!base) throw new Error('the development server has no local address');
  return { url: (path) => new URL(path, base).toString(), close: () => server.close() };
}
