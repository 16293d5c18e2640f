// Why a text holds no project, in the interface language. The core's reader refuses such a text
// with an error that carries the fault and where it lies.
import type { ProjectFileFault } from '../../core';
import type { Translate } from '../../model/use-translate';
import { errorDetail } from './error-detail';

/** The sentence for a text the reader refused; "not a project file" when the error says no more. */
export function projectFileFaultText(error: unknown, translate: Translate): string {
  const fault = errorDetail<ProjectFileFault>(error, 'projectFileFault');
  switch (fault?.fault) {
    case 'notJson':
      return translate('projectFile.notJson', { line: fault.line, column: fault.column });
    case 'tooDeep':
      return translate('projectFile.tooDeep', { maximum: fault.maximum });
    case 'chainNotObject':
      return translate('projectFile.chainNotObject', { chain: fault.chain });
    case 'rowNotObject':
      return translate('projectFile.rowNotObject', { chain: fault.chain, row: fault.row });
    default:
      return translate('topMenu.openNotProject');
  }
}
