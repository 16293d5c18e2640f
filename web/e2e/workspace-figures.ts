// What the workspace shows of the analysis, and what the core computes for the chain the page's
// store holds: the browser tests compare the two after every flow.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import createQuorvelCore, { type QuorvelCore, type ToleranceChain } from '@wasm/quorvel-core.mjs';
import type { Page } from 'playwright-core';
import { storedState } from './workbench';

let loading: Promise<QuorvelCore> | undefined;

/** The core module in Node, loaded once. */
export function nodeCore(): Promise<QuorvelCore> {
  const binary = readFileSync(fileURLToPath(new URL('../../build/wasm/quorvel-core.wasm', import.meta.url)));
  loading ??= createQuorvelCore({ wasmBinary: binary });
  return loading;
}

export interface DiagramFigures {
  sum: string;
  caption: string;
  limits: string[];
}

/** The texts of the diagram on screen that carry figures of the analysis. */
export function diagramFigures(page: Page): Promise<DiagramFigures> {
  return page.locator('[data-chain-diagram] svg').evaluate((svg) => {
    const texts = [...svg.querySelectorAll('text')].map((text) => text.textContent ?? '');
    return {
      sum: texts.find((text) => text.startsWith('Σ = '))?.replace(/(Accumulated sum|叠算和)$/, '') ?? '',
      caption: texts.find((text) => text.includes(' · RSS ')) ?? '',
      limits: texts.filter((text) => /^(LL|UL) /.test(text)),
    };
  });
}

/** The active chain as the page's store last wrote it. */
export async function storedActiveChain(page: Page): Promise<ToleranceChain> {
  const state = (await storedState(page)) as { project: { chains: ToleranceChain[] }; activeChainId: string };
  const chain = state.project.chains.find((c) => c.id === state.activeChainId);
  if (!chain) throw new Error('the stored state has no active chain');
  return chain;
}

/** The figures the diagram should show for the store's working copy, computed by the core. */
export async function expectedDiagramFigures(page: Page): Promise<DiagramFigures> {
  const core = await nodeCore();
  const chain = await storedActiveChain(page);
  const analysis = core.analyzeChain(core.chainWorkingCopy(chain));
  const { lowerLimit, upperLimit } = chain.specification;
  const worstCase = core.translate('en-US', 'chain.diagramWorstCase');
  return {
    sum: `Σ = ${core.formatDiagramNumber(analysis.nominalGap)}`,
    caption: `${worstCase} ${core.formatTolerance(analysis.worstCaseTolerance, 3)} · RSS ${core.formatTolerance(analysis.rssTolerance, 3)}`,
    limits: [
      ...(typeof lowerLimit === 'number' ? [`LL ${core.formatDiagramNumber(lowerLimit)}`] : []),
      ...(typeof upperLimit === 'number' ? [`UL ${core.formatDiagramNumber(upperLimit)}`] : []),
    ],
  };
}
