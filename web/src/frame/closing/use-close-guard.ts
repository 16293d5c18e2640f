import { useEffect } from 'react';
import { flushBeforeClosing, writesHandedOver, type SaveOutcome } from '../../model/store';
import { isDesktopShell } from '../../platform';
import { closeRequestHandler, promptBeforeLeaving } from './close-guard';
import type { CloseAnswer } from './close-question-dialog';

/**
 * Guards closing for as long as the caller is mounted: on the desktop the page answers the
 * window's close requests itself, in a browser it asks for the browser's leave prompt.
 */
export function useCloseGuard(ask: () => Promise<CloseAnswer>, save: () => Promise<SaveOutcome>): void {
  useEffect(() => {
    if (!isDesktopShell()) return promptBeforeLeaving(() => flushBeforeClosing().losesWork);
    let giveBack: (() => void) | undefined;
    let unmounted = false;
    // Loaded on first use only, so a browser run never loads the host bindings. A request that
    // comes before is closed by the host, after the page's own unload handlers have written.
    void import('../../platform/host/window').then(({ onCloseRequested, closeWindow }) => {
      if (unmounted) return;
      giveBack = onCloseRequested(closeRequestHandler({ flush: flushBeforeClosing, handedOver: () => writesHandedOver(), ask, save, closeWindow }));
    });
    return () => {
      unmounted = true;
      giveBack?.();
    };
  }, [ask, save]);
}
