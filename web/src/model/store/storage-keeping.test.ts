import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { closingLosesWork } from './storage-keeping';
import { makeStore } from './test-kit';

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

it('says the project is not kept from a failed write until a write works, and the edit stays unsaved', () => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  const { api, keeping } = makeStore();
  const a = () => api.getState();
  const real = Storage.prototype.setItem;
  let full = false;
  vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key, value) {
    if (full) throw new DOMException('full', 'QuotaExceededError');
    real.call(this, key, value);
  });
  a().setHeader({ notes: 'kept' });
  expect(keeping.getState().status).toBe('kept');

  full = true;
  a().setHeader({ notes: 'too much' });
  expect(keeping.getState().status).toBe('full');
  expect(a().isDirty).toBe(true);
  // Views that change nothing of the project still cannot be kept.
  a().toggleSidebar();
  expect(keeping.getState().status).toBe('full');

  full = false;
  a().setHeader({ notes: 'fits again' });
  expect(keeping.getState().status).toBe('kept');
  expect(JSON.parse(localStorage.getItem('quorvel-app')!).state.isDirty).toBe(true);
});

/** Web storage whose quota takes the mark beside the stored copy but no project over `limit`. */
function quota(limit: number) {
  const real = Storage.prototype.setItem;
  const control = { limit };
  vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key, value) {
    if (value.length > control.limit) throw new DOMException('full', 'QuotaExceededError');
    real.call(this, key, value);
  });
  return control;
}

it('tells the next start once that the project last shown was not kept, until a write works again', () => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  const store = quota(Infinity);
  const first = makeStore();
  first.api.getState().setHeader({ notes: 'stored' });
  store.limit = localStorage.getItem('quorvel-app')!.length;
  first.api.getState().setHeader({ notes: 'a longer text that no longer fits' });
  expect(first.keeping.getState().status).toBe('full');
  expect(closingLosesWork(first.keeping.getState().status, first.api.getState().isDirty)).toBe(true);

  const next = makeStore();
  expect(next.api.getState().header.notes).toBe('stored');
  expect(next.keeping.getState()).toEqual({ status: 'kept', olderCopy: true });
  // Said once: the start after it shows what the last one did.
  expect(makeStore().keeping.getState().olderCopy).toBe(false);

  // A write that works after a failed one takes the mark away again.
  first.api.getState().setHeader({ notes: 'still a longer text' });
  expect(first.keeping.getState().status).toBe('full');
  store.limit = Infinity;
  first.api.getState().setHeader({ notes: 'kept again' });
  expect(makeStore().keeping.getState()).toEqual({ status: 'kept', olderCopy: false });
});
