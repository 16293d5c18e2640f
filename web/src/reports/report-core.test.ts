import { describe, expect, it } from 'vitest';
import { core } from '../core';
import { chainPdfFileName, projectPdfFileName } from './pdf-save';
import { chainReportData, seedChain } from './report-test-kit';

describe('report file names', () => {
  it.each([
    ['Demo', '1', 'en-US', 'Demo_1_chain-report.pdf', 'Demo_project-tolerance-analysis.pdf'],
    ['Demo', '1', 'zh-CN', 'Demo_1_尺寸链.pdf', 'Demo_项目公差分析.pdf'],
    ['   ', 'A/B', 'en-US', 'Untitled Project_A_B_chain-report.pdf', 'Untitled Project_project-tolerance-analysis.pdf'],
    ['', '', 'zh-CN', '未命名项目_chain_尺寸链.pdf', '未命名项目_项目公差分析.pdf'],
    ['x', ' ', 'en-US', 'x_ _chain-report.pdf', 'x_project-tolerance-analysis.pdf'],
    ['a<b>c:d"e/f\\g|h?i*j', '1', 'en-US', 'a_b_c_d_e_f_g_h_i_j_1_chain-report.pdf', 'a_b_c_d_e_f_g_h_i_j_project-tolerance-analysis.pdf'],
  ] as const)('%j with id %j in %s', (projectName, interfaceId, locale, chainName, projectFile) => {
    const chain = seedChain();
    chain.header.interfaceId = interfaceId;
    expect(chainPdfFileName(chainReportData(chain, locale, projectName))).toBe(chainName);
    expect(projectPdfFileName({ projectName, exportedAt: '', summaryRows: [], chains: [], locale })).toBe(projectFile);
  });
});

describe('image sizes', () => {
  it.each([
    ['<svg viewBox="0 0 320 168"/>', { width: 320, height: 168 }],
    ['<svg width="120" height="80"/>', { width: 120, height: 80 }],
    ['<svg width="100%"/>', { width: 800, height: 200 }],
  ])('svgPixelSize(%s)', (svg, size) => {
    expect(core.svgPixelSize(svg)).toEqual(size);
  });

  it('fits 1280 × 672 pixels into 174 × 90 mm as 171.43 × 90; flatter images take the full width', () => {
    const box = { maxWidthMm: 174, maxHeightMm: 90, centered: true };
    const tall = core.fitImageSize({ width: 1280, height: 672 }, box);
    expect(tall.height).toBe(90);
    expect(tall.width).toBeCloseTo(171.43, 2);
    expect(core.fitImageSize({ width: 3200, height: 800 }, box)).toEqual({ width: 174, height: 43.5 });
    expect(core.fitImageSize({ width: 174, height: 90 }, box)).toEqual({ width: 174, height: 90 });
  });
});

describe('summary rows through the module', () => {
  it('one row per chain with the seed chain figures', () => {
    const project = core.createProject('Demo', true, 'en-US');
    const rows = core.buildSummaryRows(project, 'en-US');
    expect(rows).toEqual([
      {
        chainId: project.chains[0]!.id, chainLabel: 'ID 1', description: '—', axis: 'Z', nominalGap: '-0.3000',
        worstCaseTolerance: '±0.3000', rssTolerance: '±0.1344', specLower: '-1.0000', specUpper: '1.0000',
        cp: '2.48', cpk: '1.74', targetCpk: '1.50', outcome: 'OK',
      },
    ]);
    expect(() => core.buildSummaryRows(null as never, 'en-US')).toThrow(TypeError);
  });
});
