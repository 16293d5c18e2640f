// Each test file ends as the page does when it is left: the page's store writes the state it
// still holds while the window is there, rather than from a timer after the environment is gone.
import { afterAll } from 'vitest';

afterAll(() => {
  if (typeof window !== 'undefined') window.dispatchEvent(new Event('pagehide'));
});
