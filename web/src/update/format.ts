// Texts of the update and About dialogs that depend on the interface language.

/** The names joined as the locale writes a list: "A, B, and C" / "A、B和C". */
export function formatNameList(locale: string, names: readonly string[]): string {
  return new Intl.ListFormat(locale, { style: 'long', type: 'conjunction' }).format(names);
}

const dateOnly = /^(\d{4})-(\d{2})-(\d{2})$/;

/**
 * A release date for display, or nothing when the text is no date. A date without a time is that
 * calendar day wherever the user is; a date-time is shown in local time.
 */
export function formatReleaseDate(releasedAt: string | undefined, locale: string): string | undefined {
  if (releasedAt === undefined) return undefined;
  const day = dateOnly.exec(releasedAt);
  if (day) {
    const date = new Date(Date.UTC(Number(day[1]), Number(day[2]) - 1, Number(day[3])));
    if (Number.isNaN(date.getTime()) || date.getUTCDate() !== Number(day[3])) return undefined;
    return date.toLocaleDateString(locale, { timeZone: 'UTC' });
  }
  const moment = new Date(releasedAt);
  return Number.isNaN(moment.getTime()) ? undefined : moment.toLocaleString(locale);
}
