// The place of the Export PDF button in the workspace's header strip, left of Chain Info.
// Until the chain report is wired in it renders nothing; to wire it, replace this placeholder by
// a re-export of the button under the same name, e.g.
//   export { ExportPdfButton as ExportPdfSlot } from '../../reports/export-pdf-button';
// The button takes no properties: it reads the active chain, its analysis and the language from
// the store when pressed.
export function ExportPdfSlot() {
  return null;
}
