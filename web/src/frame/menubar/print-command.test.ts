import { describe, expect, it, vi } from 'vitest';
import type { AppState } from '../../model/store';
import { createPrintCommand } from './print-command';

function setUp(print: ((snapshot: AppState) => Promise<void>) | undefined) {
  const snapshot = { locale: 'en-US' } as AppState;
  const busy: boolean[] = [];
  const alert = vi.fn();
  const command = createPrintCommand({ print, store: { getState: () => snapshot }, alert, onBusyChange: (b) => void busy.push(b) });
  return { command, busy, alert, snapshot };
}

describe('Print Project Report', () => {
  it('runs one report at a time on a snapshot and clears the busy flag after', async () => {
    let finish!: () => void;
    const print = vi.fn(async () => {});
    print.mockImplementationOnce(() => new Promise<void>((resolve) => (finish = resolve)));
    const { command, busy, snapshot } = setUp(print);
    const first = command();
    await command();
    expect(print).toHaveBeenCalledTimes(1);
    expect(print).toHaveBeenCalledWith(snapshot);
    expect(busy).toEqual([true]);
    finish();
    await first;
    expect(busy).toEqual([true, false]);
    await command();
    expect(print).toHaveBeenCalledTimes(2);
  });

  it.each([
    { name: 'an error object shows its message', failure: new Error('No space left on device'), shown: 'No space left on device' },
    { name: 'anything else shows the report text', failure: 'HTTP_500', shown: 'Failed to export project PDF. Please try again later.' },
  ])('$name, logged with the translated failure text', async ({ failure, shown }) => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { command, busy, alert } = setUp(() => Promise.reject(failure));
    await command();
    expect(logged).toHaveBeenCalledWith('Failed to export project PDF. Please try again later.', failure);
    expect(alert).toHaveBeenCalledWith(shown);
    expect(busy).toEqual([true, false]);
    logged.mockRestore();
  });

  it('does nothing while reports are not wired in', async () => {
    const { command, busy, alert } = setUp(undefined);
    await command();
    expect(busy).toEqual([]);
    expect(alert).not.toHaveBeenCalled();
  });
});
