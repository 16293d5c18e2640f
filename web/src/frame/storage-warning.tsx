import { useStorageStatus } from '../model/store';
import { useTranslate } from './use-translate';

const warningKeys = { full: 'storage.notKept', held: 'storage.heldUnreadable' } as const;

/** Shown under the menus while web storage does not keep the project for the next start. */
export function StorageWarning() {
  const status = useStorageStatus();
  const t = useTranslate();
  if (status === 'kept') return null;
  return (
    <div
      role="alert"
      data-slot="storage-warning"
      className="border-b border-destructive/40 bg-destructive/10 px-3 py-1 text-xs text-destructive"
    >
      {t(warningKeys[status])}
    </div>
  );
}
