import { XIcon } from 'lucide-react';
import type { ReactNode } from 'react';
import { storedCopyChoices, useStorageKeeping } from '../model/store';
import { Button } from '../ui';
import { useTranslate } from './use-translate';

const warningKeys = {
  full: 'storage.notKept',
  held: 'storage.heldUnreadable',
  conflict: 'storage.otherTab',
} as const;

function Bar({ slot, children }: { slot: string; children: ReactNode }) {
  return (
    <div
      role="alert"
      data-slot={slot}
      className="flex items-center gap-2 border-b border-destructive/40 bg-destructive/10 px-3 py-1 text-xs text-destructive"
    >
      {children}
    </div>
  );
}

/**
 * Shown under the menus while web storage does not keep the project for the next start, and
 * once at start when the project last shown was not kept.
 */
export function StorageWarning() {
  const status = useStorageKeeping((k) => k.status);
  const olderCopy = useStorageKeeping((k) => k.olderCopy);
  const t = useTranslate();
  return (
    <>
      {status !== 'kept' && (
        <Bar slot="storage-warning">
          <span className="min-w-0 flex-1">{t(warningKeys[status])}</span>
          {status === 'conflict' && (
            <>
              <Button size="xs" variant="outline" onClick={storedCopyChoices.takeOtherTab}>
                {t('storage.takeOtherTab')}
              </Button>
              <Button size="xs" variant="destructive" onClick={storedCopyChoices.keepThisTab}>
                {t('storage.keepThisTab')}
              </Button>
            </>
          )}
        </Bar>
      )}
      {olderCopy && (
        <Bar slot="storage-older-copy">
          <span className="min-w-0 flex-1">{t('storage.olderCopy')}</span>
          <Button size="icon-xs" variant="ghost" aria-label={t('common.close')} onClick={storedCopyChoices.dismissOlderCopy}>
            <XIcon aria-hidden="true" />
          </Button>
        </Bar>
      )}
    </>
  );
}
