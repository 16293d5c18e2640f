// The fields whose input the figures could not use, named as the workspace shows them: a row's
// by its number and column title, the specification's by their labels.
import { TriangleAlertIcon } from 'lucide-react';
import type { InputNotice, InputProblem, NoticeField } from '../../model/input-notice';
import { useTranslate, type Translate } from '../../model/use-translate';

/** The dictionary key of each number field's name. */
const fieldKeys: Record<string, string> = {
  no: 'chain.tableNo',
  nominalDim: 'chain.tableNominal',
  dimTolerance: 'chain.tableToleranceDetail',
  cp: 'chain.tableCp',
  holeNominal: 'chain.holeNominal',
  holeTolerance: 'chain.holeTolerance',
  holeCp: 'chain.holeCp',
  shaftNominal: 'chain.shaftNominal',
  shaftTolerance: 'chain.shaftTolerance',
  shaftCp: 'chain.shaftCp',
  lowerLimit: 'objective.lowerLimit',
  upperLimit: 'objective.upperLimit',
  gasketNominalGap: 'objective.gasketNominal',
  gasketTolerance: 'objective.gasketTolerance',
  gasketMinCompressionPct: 'objective.gasketMinCompression',
  gasketMaxCompressionPct: 'objective.gasketMaxCompression',
  targetCpk: 'workspace.targetCpk',
};

function noticeFieldName(field: NoticeField, t: Translate): string {
  const name = t(fieldKeys[field.field] ?? field.field);
  if (!field.row) return name;
  const { no, position } = field.row;
  return no === null ? t('preview.noticeRowAt', { position, field: name }) : t('preview.noticeRow', { no, field: name });
}

const leadKeys: Record<InputProblem, string> = {
  unreadable: 'preview.unreadableFields',
  cpNotAboveZero: 'preview.cpNotAboveZero',
};

/** One list per kind of problem, each under the sentence that says what it means. */
export function InputNoticeList({ notice }: { notice: InputNotice }) {
  const t = useTranslate();
  return (Object.keys(leadKeys) as InputProblem[]).map((problem) => {
    const fields = notice.fields.filter((field) => field.problem === problem);
    if (fields.length === 0) return null;
    return (
      <div key={problem} data-slot="input-notice" data-problem={problem} role="status" className="mt-2 text-destructive">
        <p className="flex items-start gap-1.5">
          <TriangleAlertIcon aria-hidden="true" className="mt-px size-3.5 shrink-0" />
          <span className="min-w-0 [overflow-wrap:anywhere]">{t(leadKeys[problem])}</span>
        </p>
        <ul className="mt-1 ml-5 list-disc [overflow-wrap:anywhere]">
          {fields.map((field) => (
            <li key={`${field.row?.position ?? 0}:${field.field}`}>{noticeFieldName(field, t)}</li>
          ))}
        </ul>
      </div>
    );
  });
}
