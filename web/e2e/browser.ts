// Debian's Chromium through playwright-core, with the flags this machine needs. Playwright gives
// every launch a new empty profile.
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';
import { appVersion, productConfig } from '../src/platform/product-config';

/** The release record the built page's update check gets unless a test routes another one. */
export const currentRelease = { version: appVersion, releasedAt: '2026-06-26', platforms: [{ name: 'Linux', files: [] }] };

// The built page checks the maker's release endpoints at start. No test reaches the maker's
// hosts: every context answers them with the page's own version, so the check stays quiet. A
// test that wants another answer routes the address itself; the later route wins.
async function answerReleaseChecks(context: BrowserContext): Promise<void> {
  for (const url of [productConfig.releaseManifestUrl, productConfig.releaseApiUrl])
    await context.route(url, (route) =>
      route.fulfill({ json: currentRelease, headers: { 'Access-Control-Allow-Origin': '*' } }),
    );
}

export async function launchBrowser(): Promise<Browser> {
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  // browser.newPage() makes its context through newContext() as well.
  const newContext = browser.newContext.bind(browser);
  browser.newContext = async (options) => {
    const context = await newContext(options);
    await answerReleaseChecks(context);
    return context;
  };
  return browser;
}

export function pageUrl(path = ''): string {
  const base = process.env.QUORVEL_E2E_URL;
  if (!base) throw new Error('QUORVEL_E2E_URL is not set: the e2e global set-up did not run');
  return new URL(path, base).toString();
}

/** Collects console errors and uncaught exceptions of a page. */
export function watchErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('requestfailed', (request) => errors.push(`request failed: ${request.url()}`));
  return errors;
}
