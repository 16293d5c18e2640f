import type { Verdict } from '../../core';
import { joinClassNames } from '../../ui';

// The badge palettes are fixed colours, not theme tokens; only their text lightens in the dark.
const badgeLook = 'inline-block rounded-lg px-3 py-1 text-base font-bold tracking-wide';
const okLook = 'bg-green-500/15 text-green-600 dark:text-green-400';
const nokLook = 'bg-red-500/15 text-red-600 dark:text-red-400';

/** The chain's outcome: a green "OK" or red "NOK" badge, or a plain grey "NA". */
export function OutcomeBadge({ outcome }: { outcome: Verdict }) {
  if (outcome === 'NA') {
    return (
      <span data-slot="outcome-badge" data-outcome="NA" className="text-sm font-semibold text-muted-foreground">
        NA
      </span>
    );
  }
  const ok = outcome === 'OK';
  return (
    <span
      data-slot="outcome-badge"
      data-outcome={ok ? 'OK' : 'NOK'}
      className={joinClassNames(badgeLook, ok ? okLook : nokLook)}
    >
      {ok ? 'OK' : 'NOK'}
    </span>
  );
}
