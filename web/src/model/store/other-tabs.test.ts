import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { makeStore } from './test-kit';

const key = 'quorvel-app';

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const storedNotes = () => JSON.parse(localStorage.getItem(key)!).state.project.chains[0].header.notes;

/**
 * Two tabs over one web storage, holding their writes until edits pause as the page does. The
 * browser tells a tab of the other's writes with a storage event; `hear` plays that part.
 */
function twoTabs() {
  makeStore().api.getState().setHeader({ notes: 'both start here' });
  const open = () => {
    const window = new EventTarget();
    const store = makeStore({ tabs: window as Window, deferWrites: true });
    const a = () => store.api.getState();
    const hear = () => window.dispatchEvent(new StorageEvent('storage', { key, newValue: localStorage.getItem(key) }));
    const edit = (notes: string) => {
      a().setHeader({ notes });
      store.flushStorage();
    };
    return { ...store, a, hear, edit };
  };
  return { one: open(), two: open() };
}

describe('another tab writes the stored copy', () => {
  it('a tab not edited since takes the new copy without writing, and its next look-around keeps it', () => {
    const { one, two } = twoTabs();
    one.a().toggleSidebar();
    two.edit('edited in tab two');
    const setItem = vi.spyOn(Storage.prototype, 'setItem');
    one.hear();
    one.flushStorage();
    expect(setItem).not.toHaveBeenCalled();
    expect(one.a().header.notes).toBe('edited in tab two');
    expect(one.a().project).toEqual(two.a().project);
    one.a().toggleSidebar();
    one.flushStorage();
    expect(storedNotes()).toBe('edited in tab two');
    expect(one.keeping.getState().status).toBe('kept');
  });

  it.each([
    {
      choice: 'keepThisTab' as const,
      stays: 'more in tab one',
    },
    {
      choice: 'takeOtherTab' as const,
      stays: 'edited in tab two',
    },
  ])('a tab with edits of its own writes nothing over the other copy until the user chooses: $choice', ({ choice, stays }) => {
    const { one, two } = twoTabs();
    one.a().setHeader({ notes: 'edited in tab one' });
    two.edit('edited in tab two');
    one.hear();
    expect(one.keeping.getState().status).toBe('conflict');
    expect(one.a().header.notes).toBe('edited in tab one');
    one.a().toggleSidebar();
    one.edit('more in tab one');
    vi.runAllTimers();
    expect(storedNotes()).toBe('edited in tab two');

    one.choices[choice]();
    one.flushStorage();
    expect(one.a().header.notes).toBe(stays);
    expect(storedNotes()).toBe(stays);
    expect(one.keeping.getState().status).toBe('kept');
    // The other tab, not edited since, follows.
    two.hear();
    expect(two.a().header.notes).toBe(stays);
  });

  it('a copy this tab cannot read is kept as it is', () => {
    const { one } = twoTabs();
    const newer = JSON.stringify({ state: { project: { format: 'next' } }, version: 1 });
    localStorage.setItem(key, newer);
    one.hear();
    expect(one.keeping.getState().status).toBe('held');
    one.edit('edited in tab one');
    expect(localStorage.getItem(key)).toBe(newer);
  });

  it('hearing of a write that its own write has replaced since changes nothing', () => {
    const { one, two } = twoTabs();
    two.edit('edited in tab two');
    one.edit('edited in tab one');
    one.a().setHeader({ notes: 'typing on in tab one' });
    // The event of tab two's write arrives after tab one wrote over it.
    one.hear();
    expect(one.keeping.getState().status).toBe('kept');
    one.flushStorage();
    expect(storedNotes()).toBe('typing on in tab one');
  });
});
