// The texts of the results panel: its numbers and the two describing lines of a chain item.
import { core, type ChainRow, type LocaleId } from '../../core';

/**
 * A figure of the panel with a fixed count of decimals, or "NA" for "NA", null and absent values.
 * Infinite values (a σ built from a Cp of 0) read "NA" as well, as in the tolerance texts.
 */
export function formatPreviewNumber(value: unknown, digits = 4): string {
  return core.formatReportNumber(value, digits);
}

// Rows restored from web storage keep whatever types they were stored with.
function textOf(value: unknown): string {
  if (typeof value === 'string') return value;
  return value === null || value === undefined ? '' : String(value);
}

const isPresent = (value: unknown) => value !== null && value !== undefined;

/** Whether the item list shows the row: it has a nominal value or a part code. */
export function isListedRow(row: ChainRow): boolean {
  return (
    isPresent(row.nominalDim) ||
    isPresent(row.holeNominal) ||
    isPresent(row.shaftNominal) ||
    textOf(row.partCode) !== '' ||
    textOf(row.shaftPartCode) !== ''
  );
}

function joinedName(partCode: unknown, description: unknown, fallback: string): string {
  const name = [textOf(partCode), textOf(description)].filter((part) => part !== '').join(' ');
  return name === '' ? fallback : name;
}

export function previewRowTitle(row: ChainRow, locale: LocaleId): string {
  const t = (key: string) => core.translate(locale, key);
  if (row.itemType === 'shaft-hole') {
    const hole = t('preview.hole');
    const shaft = t('preview.shaft');
    return `${hole}：${joinedName(row.partCode, row.description, hole)} · ${shaft}：${joinedName(row.shaftPartCode, row.shaftDescription, shaft)}`;
  }
  const partCode = textOf(row.partCode) || '—';
  const description = textOf(row.description) || t('preview.unnamed');
  return `${partCode} · ${description}`;
}

export function previewRowDetail(row: ChainRow, locale: LocaleId): string {
  const t = (key: string) => core.translate(locale, key);
  const n = (value: unknown) => formatPreviewNumber(value);
  if (row.itemType === 'shaft-hole') {
    const hole = `${t('preview.hole')}=${n(row.holeNominal)} ±${n(row.holeTolerance)} Cp=${n(row.holeCp)}`;
    const shaft = `${t('preview.shaft')}=${n(row.shaftNominal)} ±${n(row.shaftTolerance)} Cp=${n(row.shaftCp)}`;
    const unpaired = isPresent(row.holeNominal) && isPresent(row.shaftNominal) ? '' : t('preview.unpaired');
    return `${hole} · ${shaft}${unpaired}`;
  }
  return [
    t('preview.linearRow'),
    `${t('preview.nominalDim')}=${n(row.nominalDim)}`,
    `${t('preview.dimTolerance')} ±${n(row.dimTolerance)}`,
    `Cp=${n(row.cp)}`,
  ].join(' · ');
}

/** "σ=… · Variance=…" of a row's metrics. */
export function previewRowMetrics(stdDeviation: number, variance: number, locale: LocaleId): string {
  return `σ=${formatPreviewNumber(stdDeviation)} · ${core.translate(locale, 'preview.variance')}=${formatPreviewNumber(variance, 6)}`;
}
