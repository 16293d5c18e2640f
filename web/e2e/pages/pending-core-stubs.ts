// Stand-ins for core functions whose module bindings are still being written, so that the
// report pages can be driven meanwhile. Each is installed only while the module lacks it.
import { core, type Project } from '../../src/core';

const reserved = /[<>:"/\\|?*]/g;
const name = (projectName: string, locale: string) => core.projectDisplayName(projectName, locale).replace(reserved, '_');

const stubs: Record<string, unknown> = {
  svgPixelSize(svg: string) {
    const box = /viewBox=["']([^"']*)["']/.exec(svg)?.[1]?.split(/[\s,]+/).filter(Boolean).map(Number);
    if (box?.length === 4 && box[2]! > 0 && box[3]! > 0) return { width: box[2], height: box[3] };
    return { width: 800, height: 200 };
  },
  fitImageSize(pixels: { width: number; height: number }, box: { maxWidthMm: number; maxHeightMm: number }) {
    const ratio = pixels.height / pixels.width;
    const height = box.maxWidthMm * ratio;
    return height > box.maxHeightMm ? { width: box.maxHeightMm / ratio, height: box.maxHeightMm } : { width: box.maxWidthMm, height };
  },
  chainPdfFileName: (projectName: string, interfaceId: string, locale: string) =>
    `${name(projectName, locale)}_${(interfaceId || 'chain').replace(reserved, '_')}_${core.getReportStrings(locale).chainPdfFilenameSuffix}.pdf`,
  projectPdfFileName: (projectName: string, locale: string) =>
    `${name(projectName, locale)}_${core.getReportStrings(locale).projectPdfFilenameSuffix}.pdf`,
  buildSummaryRows: (project: Project, locale: string) =>
    project.chains.map((chain) => {
      const copy = core.chainWorkingCopy(chain);
      const analysis = core.analyzeChain(copy);
      return {
        chainId: chain.id,
        chainLabel: core.formatChainLabel(chain, locale),
        description: chain.header.calculatedInterface.trim() || '—',
        axis: chain.header.axis || '—',
        nominalGap: core.formatReportNumber(analysis.nominalGap),
        worstCaseTolerance: core.formatTolerance(analysis.worstCaseTolerance),
        rssTolerance: core.formatTolerance(analysis.rssTolerance),
        specLower: core.formatReportNumber(copy.specification.lowerLimit),
        specUpper: core.formatReportNumber(copy.specification.upperLimit),
        cp: core.formatReportNumber(analysis.cp, 2),
        cpk: core.formatReportNumber(analysis.cpk, 2),
        targetCpk: core.formatReportNumber(analysis.targetCpk, 2),
        outcome: core.outcomeLabel(analysis.analysisOutcome),
      };
    }),
};

for (const [key, stub] of Object.entries(stubs)) {
  if (!(key in core)) (core as unknown as Record<string, unknown>)[key] = stub;
}
