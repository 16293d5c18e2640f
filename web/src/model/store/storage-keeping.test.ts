import { afterEach, beforeEach, expect, it, vi } from 'vitest';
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
