import { productConfig } from '../platform';
import { useAppStore } from '../model/store';
import { Button, Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from '../ui';
import { useTranslate } from '../model/use-translate';
import { formatReleaseDate } from './format';
import { openQuietly } from './open-quietly';
import type { UpdateAvailable } from './update-result';

interface UpdateDialogProps {
  open: boolean;
  onOpenChange(open: boolean): void;
  result: UpdateAvailable | undefined;
}

/** Offers a newer release; renders nothing without a result. */
export function UpdateDialog({ open, onOpenChange, result }: UpdateDialogProps) {
  const t = useTranslate();
  const locale = useAppStore((s) => s.locale);
  if (!result) return null;
  const releasedOn = formatReleaseDate(result.releasedAt, locale);

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent data-dialog="update" className="flex flex-col gap-0 p-0 sm:max-w-md">
        <DialogHeader className="border-b border-border px-6 py-4">
          <DialogTitle>{t('update.title')}</DialogTitle>
          <DialogDescription>
            {t('update.description', { current: result.currentVersion, latest: result.remoteVersion })}
          </DialogDescription>
        </DialogHeader>
        <div className="flex flex-col gap-3 px-6 py-5 text-sm">
          <p className="break-words">{result.downloadLabel}</p>
          {releasedOn && <p className="text-xs text-muted-foreground">{t('update.releasedAt', { date: releasedOn })}</p>}
        </div>
        <DialogFooter className="border-t border-border px-6 py-4 sm:justify-between">
          <Button variant="outline" size="sm" onClick={() => openQuietly(productConfig.downloadPageUrl)}>
            {t('update.openDownloadPage')}
          </Button>
          <div className="flex flex-col-reverse gap-2 sm:flex-row">
            <Button variant="ghost" size="sm" onClick={() => onOpenChange(false)}>
              {t('common.cancel')}
            </Button>
            <Button size="sm" onClick={() => openQuietly(result.downloadUrl)}>
              {t('update.download')}
            </Button>
          </div>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
