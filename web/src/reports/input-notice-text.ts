// The notice of a chain's input as its report prints it: the fields that the figures could not
// use, each named as the chain-input table and the specification block name it.
import type { ReportStrings } from '../core';
import type { InputNotice, InputProblem, NoticeField } from '../model/input-notice';
import { labelColon } from './pdf-text';
import { reportCore } from './report-core';

const columnNames = (s: ReportStrings) => ({ nominal: s.tableColNominal, tolerance: s.tableColTolerance, cp: 'Cp' });

function fieldName(field: string, s: ReportStrings): string {
  const columns = columnNames(s);
  const names: Record<string, string> = {
    no: 'No.',
    nominalDim: columns.nominal,
    dimTolerance: columns.tolerance,
    cp: columns.cp,
    holeNominal: `${s.holePartPrefix} ${columns.nominal}`,
    holeTolerance: `${s.holePartPrefix} ${columns.tolerance}`,
    holeCp: `${s.holePartPrefix} ${columns.cp}`,
    shaftNominal: `${s.shaftPartPrefix} ${columns.nominal}`,
    shaftTolerance: `${s.shaftPartPrefix} ${columns.tolerance}`,
    shaftCp: `${s.shaftPartPrefix} ${columns.cp}`,
    lowerLimit: s.specLower,
    upperLimit: s.specUpper,
    targetCpk: s.targetCpk,
    gasketNominalGap: s.gasketNominal,
    gasketTolerance: s.gasketTolerance,
    gasketMinCompressionPct: s.gasketMinCompression,
    gasketMaxCompressionPct: s.gasketMaxCompression,
  };
  return names[field] ?? field;
}

function noticeFieldLabel(field: NoticeField, s: ReportStrings): string {
  const name = fieldName(field.field, s);
  if (!field.row) return name;
  const { no, position } = field.row;
  const row = no === null ? s.noticeRowAt.replace('{position}', String(position)) : s.noticeRow.replace('{no}', String(no));
  return `${row} ${name}`;
}

const leads: Record<InputProblem, (s: ReportStrings) => string> = {
  unreadable: (s) => s.unreadableInputs,
  cpNotAboveZero: (s) => s.cpNotAboveZero,
};

/** One text per kind of problem: what it means, then the fields joined by " · ". */
export function inputNoticeTexts(notice: InputNotice | undefined, locale: string): string[] {
  if (!notice) return [];
  const s = reportCore.getReportStrings(locale);
  return (Object.keys(leads) as InputProblem[]).flatMap((problem) => {
    const fields = notice.fields.filter((field) => field.problem === problem);
    if (fields.length === 0) return [];
    return [`${leads[problem](s)}${labelColon}${fields.map((field) => noticeFieldLabel(field, s)).join(' · ')}`];
  });
}
