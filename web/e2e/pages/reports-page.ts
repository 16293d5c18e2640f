// Test page: builds report data as the workspace and the menubar do and exposes the exports to
// the browser tests, which drive them through page.evaluate.
import { core, type LocaleId, type Project, type ToleranceChain } from '../../src/core';
import { chainReportDataOf, exportChainPdf, exportProjectPdf, formatExportTime, projectReportDataOf, type ChainReportData } from '../../src/reports';
import { rasterizeSvg } from '../../src/reports/pdf-image';
import { diagramRowsChain, hostileCases, longProject, withUnprintable } from '../../src/reports/report-test-cases';
import { diagramFixture } from './report-fixtures';

export interface ChainOptions {
  notes?: string;
  limits?: [number, number];
  diagram?: boolean;
}

function chainData(chain: ToleranceChain, projectName: string, exportedAt: string, locale: LocaleId, diagram = true): ChainReportData {
  const copy = core.chainWorkingCopy(chain);
  const data = chainReportDataOf(projectName, core.formatChainLabel(chain, locale), copy, core.analyzeChain(copy), exportedAt, locale);
  return diagram ? data : { ...data, diagramSvg: null };
}

function seedProject(locale: LocaleId, chainCount: number): Project {
  const project = core.createProject('Demo', true, locale);
  for (let i = 2; i <= chainCount; i += 1) {
    const chain = core.createChain(String(i), true, locale);
    chain.header.calculatedInterface = `Gap ${i}`;
    // Every third chain misses tight limits, so the summary shows both outcomes.
    if (i % 3 === 0) chain.specification = { ...chain.specification, lowerLimit: -0.1, upperLimit: 0.1 };
    project.chains.push(chain);
  }
  return project;
}

const exposed = {
  async exportChain(locale: LocaleId, options: ChainOptions = {}) {
    const chain = seedProject(locale, 1).chains[0]!;
    if (options.notes) chain.header.notes = options.notes;
    if (options.limits) chain.specification = { ...chain.specification, lowerLimit: options.limits[0], upperLimit: options.limits[1] };
    const started = performance.now();
    await exportChainPdf(chainData(chain, 'Demo', formatExportTime(new Date(), locale), locale, options.diagram ?? true));
    return performance.now() - started;
  },
  async exportProject(locale: LocaleId, chainCount: number) {
    const started = performance.now();
    const project = seedProject(locale, chainCount);
    await exportProjectPdf(projectReportDataOf(project, formatExportTime(new Date(), locale), locale));
    return performance.now() - started;
  },
  /** The chain report of a chain whose diagram has `rows` drawing rows. */
  async exportDiagramChain(locale: LocaleId, rows: number) {
    await exportChainPdf(chainData(diagramRowsChain(rows), 'Demo', formatExportTime(new Date(), locale), locale));
  },
  /** The height of that chain's diagram, in its units. */
  diagramHeight(rows: number) {
    const { chainRows, specification } = diagramRowsChain(rows);
    const analysis = core.analyzeChain(core.chainWorkingCopy(diagramRowsChain(rows)));
    return core.svgPixelSize(core.renderChainDiagramMarkup(chainRows, specification, analysis)!).height;
  },
  /**
   * The texts of that chain's diagram, as the browser sets them, that a cut across the drawing
   * runs through; and the number of cuts and texts looked at.
   */
  textsAcrossCuts(locale: LocaleId, rows: number) {
    const { chainRows, specification } = diagramRowsChain(rows);
    const analysis = core.analyzeChain(core.chainWorkingCopy(diagramRowsChain(rows)));
    const box = document.createElement('div');
    box.innerHTML = core.renderChainDiagramMarkup(chainRows, specification, analysis, locale)!;
    document.body.append(box);
    const cuts = core.chainDiagramCuts(chainRows, specification, analysis);
    const texts = [...box.querySelectorAll('text')].map((text) => ({ text: text.textContent, box: text.getBBox() }));
    box.remove();
    const crossed = texts.filter(({ box: { y, height } }) => cuts.some((cut) => y < cut.y && cut.y < y + height));
    return { crossed: crossed.map(({ text, box: { y, height } }) => `${text} ${y}–${y + height}`), cuts: cuts.length, texts: texts.length };
  },
  /** The names of the hostile cases, in order. */
  hostileCaseNames: hostileCases.map((c) => c.name),
  /** The chain report of a hostile case's first chain, as the Export PDF button makes it. */
  async exportHostileChain(index: number, options: { unprintable?: boolean } = {}) {
    const { locale, project } = hostileCases[index]!;
    const made = options.unprintable ? withUnprintable(project()) : project();
    const exportedAt = formatExportTime(new Date(), locale);
    await exportChainPdf(chainData(made.chains[0]!, made.projectName, exportedAt, locale));
  },
  async exportHostileProject(index: number) {
    const { locale, project } = hostileCases[index]!;
    await exportProjectPdf(projectReportDataOf(project(), formatExportTime(new Date(), locale), locale));
  },
  /** A project of long descriptions, names from abroad and large numbers. */
  async exportLongProject(locale: LocaleId, chainCount: number) {
    const started = performance.now();
    await exportProjectPdf(projectReportDataOf(longProject(chainCount, locale), formatExportTime(new Date(), locale), locale));
    return performance.now() - started;
  },
  /** The export's failure as the callers see it. */
  async exportChainFailure(locale: LocaleId) {
    try {
      await exposed.exportChain(locale);
      return null;
    } catch (error) {
      return { name: (error as Error).name, message: (error as Error).message };
    }
  },
  async rasterize(svg: string) {
    const image = await rasterizeSvg(svg, 4);
    return { width: image.width, height: image.height };
  },
  diagramFixture,
};

declare global {
  interface Window {
    reportsTest?: typeof exposed;
  }
}

window.reportsTest = exposed;
document.body.dataset.ready = 'true';
