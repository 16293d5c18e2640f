import { appAuthors, appReleaseDate, appVersion, productConfig } from '../platform';
import { useAppStore } from '../model/store';
import { Button, Dialog, DialogContent, DialogFooter, DialogHeader, DialogTitle } from '../ui';
import { useTranslate } from '../model/use-translate';
import { formatNameList } from './format';
import { openQuietly } from './open-quietly';

interface AboutDialogProps {
  open: boolean;
  onOpenChange(open: boolean): void;
}

/** The product name, authors, version and release date, with a link to the download page. */
export function AboutDialog({ open, onOpenChange }: AboutDialogProps) {
  const t = useTranslate();
  const locale = useAppStore((s) => s.locale);
  const rows = [
    { label: t('about.authors'), value: formatNameList(locale, appAuthors) },
    { label: t('about.version'), value: appVersion },
    { label: t('about.date'), value: appReleaseDate },
  ];

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent data-dialog="about" aria-describedby={undefined} className="flex flex-col gap-0 p-0 sm:max-w-md">
        <DialogHeader className="border-b border-border px-6 py-4">
          <DialogTitle>{t('about.title')}</DialogTitle>
        </DialogHeader>
        <div className="flex flex-col gap-4 px-6 py-5">
          <p className="text-base font-semibold tracking-tight">{productConfig.productName}</p>
          <dl className="flex flex-col gap-2.5 text-xs">
            {rows.map((row) => (
              <div key={row.label} className="grid grid-cols-[4rem_1fr] gap-3">
                <dt className="text-muted-foreground">{row.label}</dt>
                <dd>{row.value}</dd>
              </div>
            ))}
          </dl>
          <Button
            variant="link"
            className="h-auto justify-start self-start p-0 text-xs"
            onClick={() => openQuietly(productConfig.downloadPageUrl)}
          >
            {t('about.downloads')}
          </Button>
        </div>
        <DialogFooter className="border-t border-border px-6 py-4">
          <Button size="sm" onClick={() => onOpenChange(false)}>
            {t('common.ok')}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
