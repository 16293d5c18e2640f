import { act } from 'react';
import { beforeEach, describe, expect, it } from 'vitest';
import { useAppStore } from '../../model/store';
import { render } from '../../test/render';
import { typeText } from '../../test/typing';
import { TooltipProvider } from '../../ui';
import { ChainHeaderDialog } from './chain-header-dialog';

globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
} as unknown as typeof ResizeObserver;

const initial = useAppStore.getState();
beforeEach(() => act(() => useAppStore.setState(initial, true)));

function mount() {
  render(
    <TooltipProvider>
      <ChainHeaderDialog />
    </TooltipProvider>,
  );
}
const control = <T extends HTMLElement = HTMLInputElement>(id: string) => document.getElementById(id) as T;
const button = (name: string) =>
  [...document.querySelectorAll<HTMLButtonElement>('[role="dialog"] button')].find((b) => b.textContent === name)!;
const setFlag = (open: boolean) => act(() => useAppStore.getState().setHeaderDialogOpen(open));
const header = () => useAppStore.getState().header;

describe('the chain header dialog', () => {
  it('opens with the active header when only the flag is set, and Cancel writes nothing', () => {
    act(() => useAppStore.getState().setHeader({ calculatedInterface: 'Cover gap', documentCode: 'DR-7' }));
    mount();
    setFlag(true);
    expect(control('hdr-interface').value).toBe('Cover gap');
    expect(control('hdr-doc').value).toBe('DR-7');
    typeText(control('hdr-interface'), 'Changed');
    act(() => button('Cancel').click());
    expect(useAppStore.getState().headerDialogOpen).toBe(false);
    expect(header().calculatedInterface).toBe('Cover gap');
    setFlag(true);
    expect(control('hdr-interface').value).toBe('Cover gap');
  });

  it('saves the whole draft as typed, untrimmed, and closes', () => {
    act(() => useAppStore.getState().setHeader({ projectName: 'carried' }));
    mount();
    act(() => document.querySelector<HTMLButtonElement>('[aria-label="Chain Info"]')!.click());
    expect(useAppStore.getState().headerDialogOpen).toBe(true);
    typeText(control('hdr-id'), '');
    typeText(control('hdr-designers'), ' Li Wei ');
    typeText(control<HTMLTextAreaElement>('hdr-notes'), 'line one\nline two');
    act(() => button('Save').click());
    expect(useAppStore.getState().headerDialogOpen).toBe(false);
    expect(header()).toMatchObject({ interfaceId: '', responsibleDesigners: ' Li Wei ', notes: 'line one\nline two', projectName: 'carried' });
    expect(useAppStore.getState().isDirty).toBe(true);
  });

  it('shows an empty axis as Z and an unreadable date as the placeholder, and keeps both on Save', () => {
    act(() => useAppStore.getState().setHeader({ axis: '', date: '2024-02-30' }));
    mount();
    setFlag(true);
    expect(control('hdr-axis').textContent).toBe('Z');
    const date = control('hdr-date');
    expect(date.textContent).toBe('Select date');
    // An unreadable date is not an empty one: the placeholder is drawn in the normal colour.
    expect(date.className).not.toContain('text-muted-foreground');
    act(() => button('Save').click());
    expect(header()).toMatchObject({ axis: '', date: '2024-02-30' });
  });

  it('follows the store header while open', () => {
    mount();
    setFlag(true);
    act(() => useAppStore.getState().setHeader({ version: '2.0' }));
    expect(control('hdr-version').value).toBe('2.0');
  });
});
