// File ▸ Project Summary: the key results of every chain side by side, the active chain as it
// is being edited.
import { useMemo } from 'react';
import { core } from '../../core';
import { chainsWithUnreadableText, withWithheldOutcomes } from '../../model/input-notice';
import { useAppStore } from '../../model/store';
import { countOutcomes, isCenteredSummaryKey, summaryColumns, type SummaryColumn } from '../../reports/project-summary';
import type { SummaryRow } from '../../reports/report-core';
import { Button, Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle, joinClassNames, ScrollArea } from '../../ui';

/** Shown while `open`; asks `onOpenChange(false)` to close. */
interface ProjectSummaryDialogProps {
  open: boolean;
  onOpenChange(open: boolean): void;
}

const monospaceKeys = new Set(['nominalGap', 'worstCaseTolerance', 'rssTolerance', 'specLower', 'specUpper', 'cp', 'cpk', 'targetCpk']);

/** The badge colours of an outcome: green for OK, red for NOK, muted for anything else. */
function outcomeBadgeClass(outcome: string): string {
  if (outcome === 'OK') return 'bg-green-500/15 text-green-700 dark:text-green-400';
  if (outcome === 'NOK') return 'bg-red-500/15 text-red-700 dark:text-red-400';
  return 'bg-muted text-muted-foreground';
}

function SummaryCell({ column, row }: { column: SummaryColumn; row: SummaryRow }) {
  const value = row[column.key];
  const centered = isCenteredSummaryKey(column.key);
  return (
    <td className={joinClassNames('p-2 align-top', centered && 'text-center', monospaceKeys.has(column.key) && 'font-mono')}>
      {column.key === 'outcome' ? (
        <span className={joinClassNames('inline-block rounded-sm px-2 py-0.5 text-[11px] font-semibold', outcomeBadgeClass(value))}>{value}</span>
      ) : (
        value
      )}
    </td>
  );
}

export function ProjectSummaryDialog({ open, onOpenChange }: ProjectSummaryDialogProps) {
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent data-slot="project-summary" className="flex max-h-[90vh] flex-col gap-0 overflow-hidden p-0 sm:max-w-5xl">
        <ProjectSummaryContent onClose={() => onOpenChange(false)} />
      </DialogContent>
    </Dialog>
  );
}

// Mounted only while the dialog is open: analysing every chain of the project is not done on each
// keystroke in the workspace behind a closed dialog.
function ProjectSummaryContent({ onClose }: { onClose(): void }) {
  const project = useAppStore((s) => s.project);
  const activeChainId = useAppStore((s) => s.activeChainId);
  const header = useAppStore((s) => s.header);
  const specification = useAppStore((s) => s.specification);
  const chainRows = useAppStore((s) => s.chainRows);
  const locale = useAppStore((s) => s.locale);
  const unreadableTexts = useAppStore((s) => s.unreadableTexts);

  const columns = useMemo(() => summaryColumns(locale), [locale]);
  const rows = useMemo(() => {
    const committed = core.commitWorkingCopy(project, activeChainId, { header, specification, chainRows });
    // A chain whose figures rest on unreadable text has no verdict here either.
    return withWithheldOutcomes(core.buildSummaryRows(committed, locale), chainsWithUnreadableText(unreadableTexts, committed.chains));
  }, [project, activeChainId, header, specification, chainRows, locale, unreadableTexts]);
  const counts = useMemo(() => countOutcomes(rows), [rows]);
  const t = (key: string, params?: Record<string, number>) => core.translate(locale, key, params);

  return (
    <>
      <DialogHeader className="border-b px-6 py-4">
        <DialogTitle>{t('projectSummary.title')}</DialogTitle>
        <DialogDescription>{t('projectSummary.description')}</DialogDescription>
      </DialogHeader>
      {/* As wide as the dialog, so that the table's box scrolls sideways inside it rather than
          the area growing with the table and the dialog clipping the last columns. */}
      <ScrollArea className="min-h-0 flex-1" fitWidth>
        <div className="px-6 py-4">
          {rows.length === 0 ? (
            <p className="text-sm text-muted-foreground">{t('projectSummary.empty')}</p>
          ) : (
            <div className="overflow-x-auto rounded-sm border">
              <table className="w-full min-w-[960px] border-collapse text-xs">
                <thead>
                  <tr className="border-b bg-muted/40">
                    {columns.map((column) => (
                      <th key={column.key} className={joinClassNames('p-2 font-semibold text-muted-foreground', isCenteredSummaryKey(column.key) ? 'text-center' : 'text-left')}>
                        {column.label}
                      </th>
                    ))}
                  </tr>
                </thead>
                <tbody>
                  {rows.map((row) => (
                    <tr key={row.chainId} className="border-b border-border/60 last:border-b-0">
                      {columns.map((column) => (
                        <SummaryCell key={column.key} column={column} row={row} />
                      ))}
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
          )}
        </div>
      </ScrollArea>
      <div className="flex flex-col gap-2 border-t px-6 py-4 sm:flex-row sm:items-center sm:justify-between">
        <span className="text-xs text-muted-foreground">
          {t('projectSummary.counts', { total: rows.length, ok: counts.OK, nok: counts.NOK, na: counts.NA })}
        </span>
        <Button size="sm" onClick={onClose}>
          {t('common.close')}
        </Button>
      </div>
    </>
  );
}
