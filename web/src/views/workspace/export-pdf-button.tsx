// The workspace's Export PDF button: the active chain's report as it stands at the click, one
// export at a time.
import { LoaderCircleIcon, PrinterIcon } from 'lucide-react';
import { useRef, useState } from 'react';
import { core } from '../../core';
import { useTranslate } from '../../frame/use-translate';
import { chainInputNotice } from '../../model/input-notice';
import { useAppStore, type AppState } from '../../model/store';
import { Button } from '../../ui';
import { chainReportDataOf, formatExportTime, type ChainReportData } from '../../reports/report-data';

// The page's plain modal alert; the desktop host shows it as a native message box.
const alertUser = (message: string) => window.alert(message);

/**
 * The report data of the store's working copy, labelled after the active chain (else the first),
 * with the notice of the fields the figures could not use.
 */
export function activeChainReportData(state: AppState, now: Date): ChainReportData {
  const { project, activeChainId, header, specification, chainRows, analysis, locale } = state;
  const chain = project.chains.find((c) => c.id === activeChainId) ?? project.chains[0];
  const chainLabel = chain ? core.formatChainLabel(chain, locale) : core.getReportStrings(locale).unnamedChain;
  const copy = { header, specification, chainRows };
  const notice = chainInputNotice(state.unreadableTexts, activeChainId, copy, analysis);
  return chainReportDataOf(project.projectName, chainLabel, copy, analysis, formatExportTime(now, locale), locale, notice);
}

export function ExportPdfButton() {
  const t = useTranslate();
  const [busy, setBusy] = useState(false);
  // The flag the click reads: the state above only changes with the next render.
  const running = useRef(false);

  const exportReport = async () => {
    if (running.current) return;
    running.current = true;
    setBusy(true);
    const state = useAppStore.getState();
    try {
      // The report is of the chain as it stands at the click; the PDF writer loads on first use,
      // so that it is not parsed at every start.
      const data = activeChainReportData(state, new Date());
      const { exportChainPdf } = await import('../../reports/chain-report');
      await exportChainPdf(data);
    } catch (error) {
      const failed = core.translate(state.locale, 'chain.exportPdfFailed');
      console.error(failed, error);
      alertUser(error instanceof Error ? error.message : failed);
    } finally {
      running.current = false;
      setBusy(false);
    }
  };

  return (
    <Button
      variant="ghost"
      size="sm"
      className="shrink-0 px-2"
      title={t(busy ? 'chain.exportPdfBusyTitle' : 'chain.exportPdfTitle')}
      aria-label={t(busy ? 'chain.exportPdfBusyAria' : 'chain.exportPdfAria')}
      aria-busy={busy}
      disabled={busy}
      onClick={() => void exportReport()}
    >
      {busy ? <LoaderCircleIcon className="size-3.5 animate-spin" /> : <PrinterIcon className="size-3.5" />}
    </Button>
  );
}
