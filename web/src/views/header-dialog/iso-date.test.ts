import { afterEach, describe, expect, it } from 'vitest';
import { parseIsoDate, todayIsoDate } from './iso-date';

const zone = process.env.TZ;
afterEach(() => {
  process.env.TZ = zone;
});

describe('parseIsoDate', () => {
  it.each([
    ['2025-03-05', [2025, 2, 5]],
    ['2024-02-29', [2024, 1, 29]],
    ['', undefined],
    ['2024-02-30', undefined],
    ['2023-02-29', undefined],
    ['2025-13-01', undefined],
    ['2025-3-5', undefined],
    ['05.03.2025', undefined],
    [' 2025-03-05', undefined],
  ])('%j gives %j', (text, expected) => {
    const date = parseIsoDate(text);
    expect(date && [date.getFullYear(), date.getMonth(), date.getDate()]).toEqual(expected);
  });

  it('reads the text as a local calendar day, whatever the time zone', () => {
    process.env.TZ = 'America/Los_Angeles';
    const date = parseIsoDate('2025-01-01')!;
    expect([date.getDate(), date.getHours()]).toEqual([1, 0]);
  });
});

describe('todayIsoDate', () => {
  it('is the local day, not the UTC one', () => {
    process.env.TZ = 'Asia/Shanghai';
    // 07:00 on 2 January in Shanghai is still 1 January in UTC.
    const now = new Date('2025-01-01T23:00:00Z');
    expect(todayIsoDate(now)).toBe('2025-01-02');
    expect(now.toISOString().slice(0, 10)).toBe('2025-01-01');
  });
});
