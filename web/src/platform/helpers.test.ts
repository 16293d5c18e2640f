import { afterEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost } from './host/fake-bridge';
import { httpGetJson, isDesktopShell, openExternalUrl, runIgnoringErrors } from './helpers';
import { productConfig } from './product-config';

afterEach(() => {
  delete window.__QUORVEL_DESKTOP__;
  delete window.__QUORVEL_BRIDGE__;
  vi.restoreAllMocks();
});

describe('isDesktopShell', () => {
  it.each([
    { marker: undefined, expected: false },
    { marker: true, expected: true },
    { marker: 1, expected: true },
    { marker: 0, expected: false },
    { marker: '', expected: false },
    { marker: false, expected: false },
  ])('is $expected for the marker $marker', ({ marker, expected }) => {
    if (marker !== undefined) window.__QUORVEL_DESKTOP__ = marker;
    expect(isDesktopShell()).toBe(expected);
  });

  it('reads the marker on every call', () => {
    expect(isDesktopShell()).toBe(false);
    window.__QUORVEL_DESKTOP__ = true;
    expect(isDesktopShell()).toBe(true);
  });
});

describe('openExternalUrl', () => {
  it('opens a new tab without opener or referrer in a browser, never asking the host', async () => {
    const host = installFakeHost();
    delete window.__QUORVEL_DESKTOP__; // a bridge without the marker is no desktop
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    await openExternalUrl('https://example.invalid/help');
    expect(open).toHaveBeenCalledWith('https://example.invalid/help', '_blank', 'noopener,noreferrer');
    expect(host.calls).toEqual([]);
  });

  it('hands the address to the opener on the desktop', async () => {
    const host = installFakeHost();
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    await openExternalUrl('https://example.invalid/help');
    expect(host.calls).toEqual([{ command: 'plugin:opener|open_url', args: { url: 'https://example.invalid/help' } }]);
    expect(open).not.toHaveBeenCalled();
  });

  it('fails with the refusal of the host and opens nothing else', async () => {
    const host = installFakeHost();
    host.handle('plugin:opener|open_url', () => {
      throw 'url not allowed by the scope';
    });
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    await expect(openExternalUrl('file:///etc/passwd')).rejects.toBe('url not allowed by the scope');
    expect(open).not.toHaveBeenCalled();
  });
});

describe('httpGetJson', () => {
  it('completes with any JSON value unchanged', async () => {
    const host = installFakeHost();
    host.handle('http_get_json', () => [1, 'two', null]);
    expect(await httpGetJson('https://example.invalid/list.json')).toEqual([1, 'two', null]);
  });

  it.each(['HTTP_404', 'NETWORK_TIMEOUT', 'NETWORK_ERROR'])('fails with the host text %s as it stands', async (text) => {
    const host = installFakeHost();
    host.handle('http_get_json', () => {
      throw text;
    });
    await expect(httpGetJson('https://example.invalid/x.json')).rejects.toBe(text);
  });
});

describe('runIgnoringErrors', () => {
  it('runs the operation and swallows what it throws', () => {
    const operation = vi.fn(() => {
      throw new Error('panel not mounted');
    });
    expect(() => runIgnoringErrors(operation)).not.toThrow();
    expect(operation).toHaveBeenCalledOnce();
  });
});

describe('productConfig', () => {
  it('gives absolute https addresses with the fixed paths', () => {
    const paths = [productConfig.downloadPageUrl, productConfig.releaseManifestUrl, productConfig.releaseApiUrl].map(
      (address) => {
        const url = new URL(address);
        expect(url.protocol).toBe('https:');
        return url.pathname + url.hash;
      },
    );
    expect(paths).toEqual(['/quorvel#downloads', '/quorvel/latest.json', '/api/quorvel/release']);
  });
});
