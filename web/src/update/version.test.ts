import { describe, expect, it } from 'vitest';
import { detectPlatform, pickDownloadFile } from './download-choice';
import { formatNameList, formatReleaseDate } from './format';
import { compareVersions, parseVersion } from './version';

describe('versions', () => {
  it.each([
    ['v0.2.0', '0.1.0', true],
    ['V0.2.0', '0.1.0', true],
    ['0.1.0.9', '0.1.0', false],
    ['0.1', '0.1.0', false],
    ['0.1.0', '0.1', false],
    ['1.0.0-beta', '1.0.0', false],
    ['1.0.0-beta', '0.9.9', true],
    ['0.10.0', '0.9.0', true],
    ['0.1.0', '0.2.0', false],
    ['1.0.1', '1.0.0', true],
  ])('%s newer than %s: %s', (a, b, newer) => {
    expect(compareVersions(a, b)).toBe(newer);
  });

  it('reads each part from its leading digits only', () => {
    expect(parseVersion('v1.0-beta.3rc1.x. 4.+5')).toEqual([1, 0, 3, 0, 0, 0]);
    expect(parseVersion('vv1')).toEqual([0]);
  });
});

describe('download choice', () => {
  it.each([
    [{ platform: 'Win32', userAgent: '' }, 'Windows'],
    [{ platform: '', userAgent: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64)' }, 'Windows'],
    [{ platform: 'MacIntel', userAgent: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5)' }, 'macOS'],
    [{ platform: 'Linux x86_64', userAgent: 'Mozilla/5.0 (X11; Linux x86_64)' }, 'Linux'],
    [{ platform: '', userAgent: 'Mozilla/5.0 (X11; Linux x86_64)' }, 'Linux'],
    [{ platform: 'FreeBSD amd64', userAgent: 'Mozilla/5.0 (X11; FreeBSD amd64)' }, 'Windows'],
  ] as const)('%j is %s', (texts, platform) => {
    expect(detectPlatform(texts)).toBe(platform);
  });

  const file = (label: string, recommended?: boolean) => ({ url: `https://dl.test/${label}`, label, recommended });
  it.each([
    { name: 'the recommended file of the platform', platforms: [{ name: 'Windows', files: [file('w')] }, { name: 'Linux', files: [file('deb'), file('rpm', true)] }], picked: 'rpm' },
    { name: 'the first file without a recommended one', platforms: [{ name: 'Linux', files: [file('deb', false), file('rpm')] }], picked: 'deb' },
    { name: 'the first platform when Linux is not listed', platforms: [{ name: 'macOS', files: [file('dmg')] }, { name: 'Windows', files: [file('msi')] }], picked: 'dmg' },
    { name: 'nothing for an empty file list', platforms: [{ name: 'Linux', files: [] }], picked: undefined },
    { name: 'nothing without platforms', platforms: [], picked: undefined },
  ])('picks $name', ({ platforms, picked }) => {
    expect(pickDownloadFile(platforms, 'Linux')?.label).toBe(picked);
  });

  it('fails for a platform entry without a file list', () => {
    expect(() => pickDownloadFile([{ name: 'Linux' }], 'Linux')).toThrow('Release manifest has a platform without a file list.');
  });
});

describe('dialog texts', () => {
  it('joins names as each language writes a list', () => {
    const names = ['Lena Brandt', 'Kai Morita', 'Ines Valdés'];
    expect(formatNameList('en-US', names)).toBe('Lena Brandt, Kai Morita, and Ines Valdés');
    expect(formatNameList('zh-CN', names)).toBe('Lena Brandt、Kai Morita和Ines Valdés');
  });

  it('shows a date-only release as that calendar day west of UTC, a date-time in local time', () => {
    const zone = process.env.TZ;
    process.env.TZ = 'America/Los_Angeles';
    try {
      expect(formatReleaseDate('2026-06-26', 'en-US')).toBe('6/26/2026');
      expect(formatReleaseDate('2026-06-26', 'zh-CN')).toBe('2026/6/26');
      expect(formatReleaseDate('2026-06-26T03:00:00Z', 'en-US')).toBe('6/25/2026, 8:00:00 PM');
      expect(formatReleaseDate('2026-02-30', 'en-US')).toBeUndefined();
      expect(formatReleaseDate('soon', 'en-US')).toBeUndefined();
      expect(formatReleaseDate(undefined, 'en-US')).toBeUndefined();
    } finally {
      process.env.TZ = zone;
    }
  });
});
