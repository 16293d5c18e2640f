import { act, useState } from 'react';
import { describe, expect, it } from 'vitest';
import { core } from '../../core';
import { useAppStore } from '../../model/store';
import { render } from '../../test/render';
import { leave, typeKeys, typeText } from '../../test/typing';
import { TooltipProvider } from '../../ui';
import { NumericInput } from './numeric-input';
import { cpProblem } from './row-cells';

/** A field over a held value, as a store would hold it; `emitted` lists every onChange. */
function mount(initial: number | null, allowNegative = true, valueProblem?: (value: number | null) => string | undefined) {
  const emitted: (number | null)[] = [];
  let setOutside: (value: number | null) => void = () => {};
  function Holder() {
    const [value, setValue] = useState(initial);
    setOutside = setValue;
    return (
      <NumericInput
        aria-label="field"
        valueProblem={valueProblem}
        value={value}
        allowNegative={allowNegative}
        onChange={(next) => {
          emitted.push(next);
          setValue(next);
        }}
      />
    );
  }
  const view = render(
    <TooltipProvider>
      <Holder />
    </TooltipProvider>,
  );
  const field = view.container.querySelector('input')!;
  return { field, emitted, view, setOutside: (value: number | null) => act(() => setOutside(value)) };
}

describe('NumericInput', () => {
  it('keeps the typed text while typing and shows the canonical text on leaving', () => {
    const { field, emitted } = mount(null);
    typeKeys(field, '1.50');
    expect(field.value).toBe('1.50');
    expect(emitted).toEqual([1, 1, 1.5, 1.5]);
    leave(field);
    expect(field.value).toBe('1.5');
  });

  it.each([
    { name: 'a lone minus in a nominal stores nothing and stays, marked', text: '-', negatives: true, shown: '-', stored: null, left: '-' },
    { name: 'a lone minus in a field without negatives is dropped', text: '-', negatives: false, shown: '', stored: null, left: '' },
    { name: 'a negative limit is stored', text: '-0.5', negatives: true, shown: '-0.5', stored: -0.5, left: '-0.5' },
    { name: 'the exponent sign of a tolerance stays', text: '1e-3', negatives: false, shown: '1e-3', stored: 0.001, left: '0.001' },
    { name: 'only the leading minus of a tolerance goes', text: '-1e-3', negatives: false, shown: '1e-3', stored: 0.001, left: '0.001' },
    { name: 'a base-16 literal is read', text: '0x10', negatives: false, shown: '0x10', stored: 16, left: '16' },
    { name: 'a decimal comma is unreadable and stays, marked', text: '1,5', negatives: true, shown: '1,5', stored: null, left: '1,5' },
    { name: 'unreadable text stays, marked', text: 'abc', negatives: true, shown: 'abc', stored: null, left: 'abc' },
  ])('$name', ({ text, negatives, shown, stored, left }) => {
    const { field, emitted } = mount(7, negatives);
    typeText(field, text);
    expect(field.value).toBe(shown);
    expect(emitted.at(-1)).toBe(stored);
    leave(field);
    expect(field.value).toBe(left);
    // Marked exactly when what stays reads as no number.
    expect(field.getAttribute('aria-invalid')).toBe(stored === null && left !== '' ? 'true' : null);
  });

  it('marks unreadable text once the field is left, until it reads as a number', () => {
    const { field, view } = mount(8);
    typeText(field, '8,');
    expect(field.getAttribute('aria-invalid')).toBeNull();
    leave(field);
    expect(field.getAttribute('aria-invalid')).toBe('true');
    const message = view.container.querySelector(`[id="${field.getAttribute('aria-describedby')}"]`);
    expect(message?.textContent).toBe('Enter a number, e.g. 8.5');
    typeText(field, '8.5');
    expect(field.getAttribute('aria-invalid')).toBeNull();
    expect(field.getAttribute('aria-describedby')).toBeNull();
  });

  it('shows an unreadable text again when its field is mounted again while the value is null', () => {
    // The store's active chain holds the row; the field writes its value and its text there.
    const project = core.createProject('Kept', false, 'en-US');
    project.chains[0]!.chainRows = [core.normalizeChainRow({ id: 'row-1', nominalDim: 8 })];
    act(() => useAppStore.getState().loadProject(undefined, project));
    const place = { rowId: 'row-1', field: 'nominalDim' };
    function StoreField() {
      const value = useAppStore((s) => s.chainRows[0]!.nominalDim);
      return (
        <NumericInput aria-label="field" unreadableAt={place} value={value} onChange={(nominalDim) => useAppStore.getState().updateChainRow('row-1', { nominalDim })} />
      );
    }
    const mountField = () => {
      const view = render(
        <TooltipProvider>
          <StoreField />
        </TooltipProvider>,
      );
      return { view, field: view.container.querySelector('input')! };
    };
    const first = mountField();
    typeText(first.field, 'abc');
    leave(first.field);
    first.view.unmount();
    const again = mountField();
    expect(again.field.value).toBe('abc');
    expect(again.field.getAttribute('aria-invalid')).toBe('true');
    again.view.unmount();
    // A value typed over it, or another project opened, wins over the kept text.
    act(() => useAppStore.getState().updateChainRow('row-1', { nominalDim: 3 }));
    expect(mountField().field.value).toBe('3');
  });

  it.each([
    { text: '0', marked: true },
    { text: '0.000', marked: true },
    { text: '1e-320', marked: true },
    { text: '0.5', marked: false },
    { text: '1e-300', marked: false },
  ])('a Cp field marks $text: $marked, saying that a Cp must be above 0', ({ text, marked }) => {
    const { field, view, emitted } = mount(1, false, cpProblem);
    typeText(field, text);
    // Stored as typed: the figures show what such a Cp gives.
    expect(emitted.at(-1)).toBe(Number(text));
    expect(field.getAttribute('aria-invalid')).toBeNull();
    leave(field);
    expect(field.getAttribute('aria-invalid')).toBe(marked ? 'true' : null);
    const message = view.container.querySelector(`[id="${field.getAttribute('aria-describedby')}"]`);
    expect(message?.textContent).toBe(marked ? 'A Cp must be above 0' : undefined);
    typeText(field, '1.33');
    expect(field.getAttribute('aria-invalid')).toBeNull();
  });

  it('marks a Cp of 0 that comes from outside at once', () => {
    const { field, setOutside } = mount(1, false, cpProblem);
    setOutside(-0);
    expect(field.value).toBe('0');
    expect(field.getAttribute('aria-invalid')).toBe('true');
    setOutside(2);
    expect(field.getAttribute('aria-invalid')).toBeNull();
  });

  it('puts the caret back where it was when a minus is dropped', () => {
    const { field } = mount(25, false);
    act(() => {
      const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
      setValue.call(field, '-25');
      field.setSelectionRange(1, 1);
      field.dispatchEvent(new Event('input', { bubbles: true }));
    });
    expect(field.value).toBe('25');
    expect(field.selectionStart).toBe(0);
  });

  it('shows an outside change but leaves text that already reads as the value', () => {
    const { field, setOutside } = mount(1);
    typeText(field, '1.0');
    setOutside(1);
    expect(field.value).toBe('1.0');
    setOutside(2.25);
    expect(field.value).toBe('2.25');
    setOutside(null);
    expect(field.value).toBe('');
  });
});
