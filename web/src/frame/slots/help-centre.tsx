import { lazy, Suspense } from 'react';

// The renderer, the typesetter and the pages weigh as much as the rest of the page together;
// they load the first time help is shown, not at start-up.
const HelpCenter = lazy(() => import('../../help/HelpCenter').then((module) => ({ default: module.HelpCenter })));

/** The help centre, in the middle panel while the help view is active. */
export function HelpCentreSlot() {
  return (
    <Suspense fallback={null}>
      <HelpCenter />
    </Suspense>
  );
}
