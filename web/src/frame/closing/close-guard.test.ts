import { describe, expect, it, vi } from 'vitest';
import type { SaveOutcome } from '../../model/store';
import { closeRequestHandler, promptBeforeLeaving } from './close-guard';
import type { CloseAnswer } from './close-question-dialog';

function guard({ losesWork, answer = 'cancel', saved = 'saved' }: {
  losesWork: boolean;
  answer?: CloseAnswer;
  saved?: SaveOutcome['status'];
}) {
  const flush = vi.fn(() => ({ losesWork }));
  const ask = vi.fn(async () => answer);
  const save = vi.fn(async () => ({ status: saved, path: '/home/u/p.quorvel.json', error: 'denied' }) as SaveOutcome);
  const handedOver = vi.fn(async () => {});
  const closeWindow = vi.fn();
  return {
    handle: closeRequestHandler({ flush, handedOver, ask, save, closeWindow }),
    flush,
    handedOver,
    ask,
    save,
    closeWindow,
  };
}

describe('a close request on the desktop', () => {
  it.each([
    { name: 'work that is kept closes at once', losesWork: false, ask: true, asked: false, closed: true },
    { name: 'a logout closes at once on work that is not kept', losesWork: true, ask: false, asked: false, closed: true },
    { name: 'Cancel keeps the window', losesWork: true, ask: true, answer: 'cancel', asked: true, closed: false },
    { name: 'Discard closes', losesWork: true, ask: true, answer: 'discard', asked: true, closed: true },
    { name: 'Save that saved closes', losesWork: true, ask: true, answer: 'save', asked: true, closed: true },
    { name: 'Save dismissed keeps the window', losesWork: true, ask: true, answer: 'save', saved: 'cancelled', asked: true, closed: false },
    { name: 'Save that failed keeps the window', losesWork: true, ask: true, answer: 'save', saved: 'failed', asked: true, closed: false },
  ] as const)('$name', async ({ losesWork, ask, answer, saved, asked, closed }) => {
    const g = guard({ losesWork, answer, saved });
    await g.handle({ ask });
    // What the page holds is written before anything else, whatever follows.
    expect(g.flush.mock.invocationCallOrder[0]).toBeLessThan(g.ask.mock.invocationCallOrder[0] ?? Infinity);
    expect(g.ask).toHaveBeenCalledTimes(asked ? 1 : 0);
    expect(g.closeWindow).toHaveBeenCalledTimes(closed ? 1 : 0);
    if (closed) expect(g.flush.mock.invocationCallOrder.at(-1)).toBeLessThan(g.closeWindow.mock.invocationCallOrder[0]!);
  });

  it('asks once while the question is on screen, and a logout meanwhile still closes', async () => {
    const g = guard({ losesWork: true });
    let answer: (choice: CloseAnswer) => void = () => {};
    g.ask.mockImplementation(() => new Promise((resolve) => (answer = resolve)));
    const first = g.handle({ ask: true });
    await g.handle({ ask: true });
    expect(g.ask).toHaveBeenCalledTimes(1);
    await g.handle({ ask: false });
    expect(g.closeWindow).toHaveBeenCalledTimes(1);
    answer('cancel');
    await first;
    expect(g.closeWindow).toHaveBeenCalledTimes(1);
  });

  it.each([
    { name: 'closing at once', losesWork: false, ask: true },
    { name: 'a logout', losesWork: true, ask: false },
    { name: 'Discard', losesWork: true, ask: true },
  ])('$name keeps the window until the written copy has left the page', async ({ losesWork, ask }) => {
    const g = guard({ losesWork, answer: 'discard' });
    let taken: () => void = () => {};
    g.handedOver.mockImplementation(() => new Promise<void>((resolve) => (taken = resolve)));
    const handled = g.handle({ ask });
    await vi.waitFor(() => expect(g.handedOver).toHaveBeenCalled());
    expect(g.flush.mock.invocationCallOrder.at(-1)).toBeLessThan(g.handedOver.mock.invocationCallOrder[0]!);
    expect(g.closeWindow).not.toHaveBeenCalled();
    taken();
    await handled;
    expect(g.closeWindow).toHaveBeenCalledTimes(1);
  });
});

describe('leaving the page in a browser', () => {
  it.each([true, false])('asks for the leave prompt only when leaving loses work (%s)', (losesWork) => {
    const stop = promptBeforeLeaving(() => losesWork);
    const event = new Event('beforeunload', { cancelable: true });
    window.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(losesWork);
    stop();
  });
});
