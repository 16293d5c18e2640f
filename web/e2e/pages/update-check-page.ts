// Test page: runs the page's release-manifest fetch against the addresses the browser tests give,
// and reports how it settled.
import { fetchReleaseManifest, type ReleaseEndpoints } from '../../src/update';

const exposed = {
  async fetchManifest(endpoints: ReleaseEndpoints): Promise<{ version: string } | { error: string }> {
    try {
      return { version: (await fetchReleaseManifest(endpoints)).version };
    } catch (error) {
      return { error: error instanceof Error ? error.message : String(error) };
    }
  },
};

declare global {
  interface Window {
    updateCheckTest?: typeof exposed;
  }
}

window.updateCheckTest = exposed;
document.body.dataset.ready = 'true';
