// A command that runs once at a time and says when it is busy: its menu entry then reads its
// busy text and is disabled (Print Project Report, Check for Updates).

/** `run` wrapped so that calls while it runs do nothing; `onBusyChange` hears the start and end. */
export function oneAtATime(run: () => Promise<void>, onBusyChange: (busy: boolean) => void): () => Promise<void> {
  let running = false;
  return async () => {
    if (running) return;
    running = true;
    onBusyChange(true);
    try {
      await run();
    } finally {
      running = false;
      onBusyChange(false);
    }
  };
}
