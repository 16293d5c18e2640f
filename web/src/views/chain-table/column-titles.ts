// The visible titles of the chain table's header row.
import { core, type LocaleId } from '../../core';

export interface ChainTableColumnTitles {
  no: string;
  type: string;
  part: string;
  description: string;
  direction: string;
  nominal: string;
  toleranceDetail: string;
  cp: string;
}

const titleKeys: Record<keyof ChainTableColumnTitles, string> = {
  no: 'chain.tableNo',
  type: 'chain.tableType',
  part: 'chain.tablePart',
  description: 'chain.tableDescription',
  direction: 'chain.tableDirection',
  nominal: 'chain.tableNominal',
  toleranceDetail: 'chain.tableToleranceDetail',
  cp: 'chain.tableCp',
};

export function chainTableColumnTitles(locale: LocaleId): ChainTableColumnTitles {
  const entries = Object.entries(titleKeys).map(([column, key]) => [column, core.translate(locale, key)]);
  return Object.fromEntries(entries) as unknown as ChainTableColumnTitles;
}
