// Why a project is beyond what a project file may hold, in the interface language. The core's
// reader and writer refuse such a project with an error that names the limit.
import type { ProjectLimitExcess } from '../../core';
import type { Translate } from '../../model/use-translate';
import { errorDetail } from './error-detail';

const MIB = 2 ** 20;

/**
 * The sentence for an error that carries a project limit, null for any other error. Rows and
 * chains are counted when the count is known, else said to be more than the limit.
 */
export function projectLimitText(error: unknown, translate: Translate): string | null {
  const excess = errorDetail<ProjectLimitExcess>(error, 'projectLimit');
  if (!excess) return null;
  const maximum = excess.limit === 'bytes' ? excess.maximum / MIB : excess.maximum;
  if (excess.count === undefined && (excess.limit === 'rows' || excess.limit === 'chains')) {
    return translate(`projectLimit.${excess.limit}Over`, { maximum });
  }
  return translate(`projectLimit.${excess.limit}`, { ...(excess.count !== undefined && { count: excess.count }), maximum });
}
