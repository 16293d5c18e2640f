// What the workspace's diagram and the results panel show of the analysis, and what the core
// computes for the chain the page's store holds: the browser tests compare the two after every flow.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import createQuorvelCore, { type AnalysisResult, type QuorvelCore, type ToleranceChain } from '@wasm/quorvel-core.mjs';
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

/** The figures of the results panel, by label. */
export type ResultsFigures = Record<string, string>;

export interface ShownFigures {
  diagram: DiagramFigures | undefined;
  results: ResultsFigures;
}

/** The texts of the diagram on screen that carry figures of the analysis (its caption included). */
export function diagramFigures(page: Page): Promise<DiagramFigures> {
  return page.locator('[data-chain-diagram]').evaluate((diagram) => {
    const texts = [...diagram.querySelectorAll('svg text')].map((text) => text.textContent ?? '');
    return {
      sum: texts.find((text) => text.startsWith('Σ = '))?.replace(/(Accumulated sum|叠算和)$/, '') ?? '',
      caption: texts.find((text) => text.includes(' · RSS ')) ?? '',
      limits: texts.filter((text) => /^(LL|UL) /.test(text)),
    };
  });
}

function resultsFigures(page: Page): Promise<ResultsFigures> {
  return page.evaluate(() => {
    const figures: Record<string, string> = {};
    for (const row of document.querySelectorAll('[data-slot="results-summary"] [data-slot="summary-value-row"]')) {
      figures[row.querySelector('[data-part="label"]')!.textContent!] = row.querySelector('[data-part="value"]')!.textContent!;
    }
    return figures;
  });
}

/** Everything on screen that carries a figure of the analysis; no diagram while its pane is shut. */
export async function shownFigures(page: Page): Promise<ShownFigures> {
  const drawn = (await page.locator('[data-chain-diagram] svg[role="img"]').count()) > 0;
  return { diagram: drawn ? await diagramFigures(page) : undefined, results: await resultsFigures(page) };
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
  return diagramFiguresOf(core, analysis, chain);
}

function diagramFiguresOf(core: QuorvelCore, analysis: AnalysisResult, chain: ToleranceChain): DiagramFigures {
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

/** What the diagram (when drawn) and the results panel should show for the store's working copy. */
export async function expectedFigures(page: Page, diagramDrawn: boolean): Promise<ShownFigures> {
  const core = await nodeCore();
  const chain = await storedActiveChain(page);
  const analysis = core.analyzeChain(core.chainWorkingCopy(chain));
  const t = (key: string) => core.translate('en-US', key);
  const fixed = (value: unknown, digits: number) => core.formatReportNumber(value, digits);
  const results: ResultsFigures = {
    [t('preview.nominalResult')]: fixed(analysis.nominalGap, 4),
    [t('preview.worstCase')]: core.formatTolerance(analysis.worstCaseTolerance),
    [t('preview.rss')]: core.formatTolerance(analysis.rssTolerance),
    Cp: fixed(analysis.cp, 2),
    Cpk: fixed(analysis.cpk, 2),
    [t('preview.targetCpk')]: fixed(analysis.targetCpk, 2),
  };
  if (chain.specification.objectiveType === 'gasket-compression') {
    results[t('preview.gasketMin')] = fixed(analysis.gasketCompressionMinPct, 2);
    results[t('preview.gasketMid')] = fixed(analysis.gasketCompressionMidPct, 2);
    results[t('preview.gasketMax')] = fixed(analysis.gasketCompressionMaxPct, 2);
  }
  return { diagram: diagramDrawn ? diagramFiguresOf(core, analysis, chain) : undefined, results };
}
