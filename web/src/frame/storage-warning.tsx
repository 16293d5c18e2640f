import { useStorageKept } from '../model/store';
import { useTranslate } from './use-translate';

/** Shown under the menus while web storage cannot take the project: it would be lost on quitting. */
export function StorageWarning() {
  const kept = useStorageKept();
  const t = useTranslate();
  if (kept) return null;
  return (
    <div
      role="alert"
      data-slot="storage-warning"
      className="border-b border-destructive/40 bg-destructive/10 px-3 py-1 text-xs text-destructive"
    >
      {t('storage.notKept')}
    </div>
  );
}
