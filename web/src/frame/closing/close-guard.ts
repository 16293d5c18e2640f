// Closing the page without losing work. Web storage keeps the project for the next start, so
// closing normally asks nothing; it asks only while the project would be lost: not kept in web
// storage (too big for it, a stored copy held, another tab's copy) and not saved to a file either.
import type { CloseRequest } from '../../platform/host';
import type { SaveOutcome } from '../../model/store';
import type { CloseAnswer } from './close-question-dialog';

interface CloseGuardDeps {
  /** Writes what the page still holds; tells whether closing now loses work. */
  flush(): { losesWork: boolean };
  /** Resolves once what `flush` wrote has left the page for good. */
  handedOver(): Promise<void>;
  ask(): Promise<CloseAnswer>;
  /** File ▸ Save, which reports its own failure. */
  save(): Promise<SaveOutcome>;
  closeWindow(): void;
}

/**
 * The page's answer to the desktop window's close requests: write, then close at once, or first
 * ask Save, Discard or Cancel. A request that cannot wait for an answer (a logout) closes after
 * writing whatever the question would have said.
 */
export function closeRequestHandler(deps: CloseGuardDeps): (request: CloseRequest) => Promise<void> {
  let asking = false;
  const closeOnceWritten = async () => {
    await deps.handedOver();
    deps.closeWindow();
  };
  return async ({ ask }) => {
    const { losesWork } = deps.flush();
    if (!ask || !losesWork) {
      await closeOnceWritten();
      return;
    }
    // The question is on screen already: another click on the close button answers nothing.
    if (asking) return;
    asking = true;
    try {
      const answer = await deps.ask();
      if (answer === 'cancel') return;
      if (answer === 'save' && (await deps.save()).status !== 'saved') return;
      deps.flush();
      await closeOnceWritten();
    } finally {
      asking = false;
    }
  };
}

/** In a browser: the browser's own leave prompt while leaving would lose work. */
export function promptBeforeLeaving(losesWork: () => boolean, target: Window = window): () => void {
  const onBeforeUnload = (event: BeforeUnloadEvent) => {
    if (!losesWork()) return;
    event.preventDefault();
    // Older engines show their prompt only for a return value.
    event.returnValue = '';
  };
  target.addEventListener('beforeunload', onBeforeUnload);
  return () => target.removeEventListener('beforeunload', onBeforeUnload);
}
