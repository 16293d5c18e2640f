// @vitest-environment node
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { loadStacks, tableText, tablePath } from './index.ts';

describe('text metrics table', () => {
  it('is what the fonts give, so that nobody edits it by hand', async () => {
    // Stale after a font update: run `node web/tools/text-metrics/write.mjs`.
    expect(readFileSync(tablePath, 'utf8')).toBe(tableText(await loadStacks()));
  }, 120_000);
});
