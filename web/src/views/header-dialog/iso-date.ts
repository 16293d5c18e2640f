// Dates of the chain header as "yyyy-MM-dd" texts of local calendar days.
import { format, isValid, parse } from 'date-fns';

const isoDatePattern = 'yyyy-MM-dd';
const isoDateShape = /^\d{4}-\d{2}-\d{2}$/;

/** The local calendar day a text names, or undefined for an empty text or a day that does not exist. */
export function parseIsoDate(text: string): Date | undefined {
  if (typeof text !== 'string' || !isoDateShape.test(text)) return undefined;
  const date = parse(text, isoDatePattern, new Date(2000, 0, 1));
  return isValid(date) ? date : undefined;
}

export function formatIsoDate(date: Date): string {
  return format(date, isoDatePattern);
}

/** Today by the local clock (a new chain's default date is the UTC day, which may differ). */
export function todayIsoDate(now: Date = new Date()): string {
  return formatIsoDate(now);
}
