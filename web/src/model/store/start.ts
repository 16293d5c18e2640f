// The start signal: whether the store's start step (restoring the stored state) has finished,
// and callbacks for the moment it does.

export interface StartSignal {
  hasFinished(): boolean;
  /**
   * Calls `callback` once when the start step finishes. A callback registered after that is
   * not called; use `whenFinished` when it must run either way.
   * Returns a function that unregisters it.
   */
  onFinished(callback: () => void): () => void;
  /** Calls `callback` exactly once: now when the start has finished, else when it does. */
  whenFinished(callback: () => void): void;
}

export interface StartControl extends StartSignal {
  /** Marks the start finished; only the first call runs the callbacks. */
  finish(): void;
}

export function createStartSignal(): StartControl {
  let finished = false;
  const pending = new Set<() => void>();
  return {
    hasFinished: () => finished,
    onFinished(callback) {
      if (finished) return () => {};
      // A wrapper per registration, so that the same function registered twice runs twice.
      const once = () => callback();
      pending.add(once);
      return () => pending.delete(once);
    },
    whenFinished(callback) {
      if (finished) callback();
      else this.onFinished(callback);
    },
    finish() {
      if (finished) return;
      finished = true;
      const callbacks = [...pending];
      pending.clear();
      for (const callback of callbacks) {
        try {
          callback();
        } catch (error) {
          console.error('A start callback failed:', error);
        }
      }
    },
  };
}
