import { beforeEach, describe, expect, it, vi } from 'vitest';
import { createStartSignal } from './start';
import { makeStore } from './test-kit';

beforeEach(() => localStorage.clear());

describe('start signal', () => {
  it('calls a callback registered before the start once, after the restore', () => {
    localStorage.setItem('quorvel-app', JSON.stringify({ state: { locale: 'zh-CN' }, version: 0 }));
    const start = createStartSignal();
    const seen: string[] = [];
    start.onFinished(() => seen.push('onFinished'));
    start.whenFinished(() => seen.push('whenFinished'));
    expect(start.hasFinished()).toBe(false);
    const { api } = makeStore({ start });
    expect(start.hasFinished()).toBe(true);
    expect(seen).toEqual(['onFinished', 'whenFinished']);
    expect(api.getState().locale).toBe('zh-CN');
    // A second restore is not a second start.
    void api.persist.rehydrate();
    expect(seen).toHaveLength(2);
  });

  it('after the start, whenFinished runs at once and onFinished not at all', () => {
    const { start } = makeStore();
    const late = vi.fn();
    const either = vi.fn();
    start.onFinished(late);
    start.whenFinished(either);
    expect(late).not.toHaveBeenCalled();
    expect(either).toHaveBeenCalledTimes(1);
  });

  it('finishes even when the stored state breaks the restore', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    localStorage.setItem('quorvel-app', JSON.stringify({ state: { project: { chains: [null] } }, version: 0 }));
    const start = createStartSignal();
    const done = vi.fn();
    start.onFinished(done);
    makeStore({ start });
    expect(done).toHaveBeenCalledTimes(1);
    vi.restoreAllMocks();
  });

  it('an unregistered callback is not called, and a failing one does not stop the others', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const start = createStartSignal();
    const dropped = vi.fn();
    const after = vi.fn();
    start.onFinished(dropped)();
    start.onFinished(() => {
      throw new Error('boom');
    });
    start.onFinished(after);
    start.finish();
    expect(dropped).not.toHaveBeenCalled();
    expect(after).toHaveBeenCalledTimes(1);
    vi.restoreAllMocks();
  });
});
