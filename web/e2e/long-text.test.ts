// A project file whose texts are single words of hundreds of thousands of characters (a pasted
// path, link or code): File ▸ Open shows them whole in their fields, the results list shows their
// beginning, the diagram draws the part code and the chain's notes open in Chain Info.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser } from 'playwright-core';
import { launchBrowser } from './browser';
import { layersSettled, storedState, watchFileChoosers, withWorkbench } from './workbench';

let browser: Browser;
let scratch: string;
beforeAll(async () => {
  browser = await launchBrowser();
  scratch = mkdtempSync(join(tmpdir(), 'quorvel-long-text-'));
});
afterAll(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// Longer than a call takes arguments (about 120,000), so that no text is spread into one.
const word = (first: string) => first + 'x'.repeat(300_000);
const partCode = word('P');
const description = word('D');
const notes = word('N');

describe('opening a project file with long unbroken texts', () => {
  it('shows every text, the diagram and the notes, and keeps the texts whole', async () => {
    const file = join(scratch, 'long-text.quorvel.json');
    writeFileSync(
      file,
      JSON.stringify({
        projectName: 'Long words',
        chains: [
          {
            header: { interfaceId: '1', notes },
            chainRows: [
              { partCode, description, nominalDim: 10, dimTolerance: 0.1 },
              { partCode: 'B', nominalDim: 4, dimTolerance: 0.1, direction: -1 },
            ],
          },
        ],
      }),
    );
    await withWorkbench(browser, async ({ page }) => {
      const choosers = watchFileChoosers(page);
      await page.keyboard.press('Control+o');
      await (await choosers.next()).setFiles(file);

      const row = page.locator('tbody[data-index="0"]');
      await expect.poll(() => row.getByLabel('Part', { exact: true }).inputValue(), { timeout: 30_000 }).toBe(partCode);
      expect(await row.getByLabel('Description', { exact: true }).inputValue()).toBe(description);

      const title = await page.locator('[data-slot="chain-item"] [data-part="title"]').first().textContent();
      expect(title!.startsWith(`P${'x'.repeat(1000)}`)).toBe(true);
      expect(title!.endsWith('…')).toBe(true);

      await expect
        .poll(() => page.locator('[data-chain-diagram] svg text').evaluateAll((texts) => texts.some((text) => text.textContent!.startsWith('Px'))))
        .toBe(true);

      const stored = (await storedState(page))?.project as { chains: { header: { notes: string }; chainRows: { description: string }[] }[] };
      expect(stored.chains[0]!.chainRows[0]!.description).toBe(description);
      expect(stored.chains[0]!.header.notes).toBe(notes);

      const chain = page.locator('[data-slot="chain-list-item"]').first();
      await chain.hover();
      await chain.getByRole('button', { name: 'Chain Info', exact: true }).click();
      await layersSettled(page);
      expect(await page.locator('#hdr-notes').inputValue()).toBe(notes);
    });
  });
});
