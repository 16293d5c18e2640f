import { act } from 'react';
import { beforeEach, describe, expect, it } from 'vitest';
import { core, type ChainRow } from '../../core';
import { useAppStore } from '../../model/store';
import { render } from '../../test/render';
import { typeText } from '../../test/typing';
import { TooltipProvider } from '../../ui';
import { ChainTable } from './chain-table';

// Focus moved onto a button opens its tooltip, which watches its own size.
globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
} as unknown as typeof ResizeObserver;

const initial = useAppStore.getState();
beforeEach(() => act(() => useAppStore.setState(initial, true)));

function withRows(rows: Partial<ChainRow>[]) {
  const chainRows = rows.map((row, i) => core.normalizeChainRow({ no: i + 1, ...row }));
  act(() => useAppStore.setState({ chainRows }));
  const { container } = render(
    <TooltipProvider>
      <ChainTable />
    </TooltipProvider>,
  );
  const body = (index: number) => container.querySelectorAll('tbody')[index]!;
  const within = (index: number, label: string) => body(index).querySelector<HTMLElement>(`[aria-label="${label}"]`)!;
  return { container, body, within };
}
const rows = () => useAppStore.getState().chainRows;
const click = (element: HTMLElement) => act(() => element.click());

describe('the chain table', () => {
  it('draws a pair on two lines in member order; Swap flips the order and the tags', () => {
    const { body, within } = withRows([{ itemType: 'shaft-hole', holeNominal: 3.4 }]);
    const tags = () => [...body(0).querySelectorAll('[data-member-tag]')].map((tag) => [tag.textContent, tag.classList.contains('text-destructive')]);
    expect(body(0).querySelectorAll('tr')).toHaveLength(2);
    // The shaft nominal is missing: its tag is drawn in the destructive colour.
    expect(tags()).toEqual([['Hole', false], ['Shaft', true]]);
    click(within(0, 'Swap hole/shaft order'));
    expect(rows()[0]!.shaftHoleOrder).toBe('shaft-first');
    expect(tags()).toEqual([['Shaft', true], ['Hole', false]]);
    const lines = body(0).querySelectorAll('tr');
    expect(lines[0]!.querySelector('[aria-label="Shaft nominal"]')).not.toBeNull();
    expect(lines[1]!.querySelector('[aria-label="Hole nominal"]')).not.toBeNull();
  });

  it('switches types with one patch each way and counts a click on the current type as an edit', () => {
    const { within } = withRows([{ nominalDim: 8, dimTolerance: 0.2 }]);
    click(within(0, 'Linear dimension'));
    expect(rows()[0]).toMatchObject({ itemType: 'linear', nominalDim: 8, holeCp: null, shaftCp: null });
    expect(useAppStore.getState().isDirty).toBe(true);
    click(within(0, 'Hole/Shaft tolerance'));
    expect(rows()[0]).toMatchObject({ itemType: 'shaft-hole', nominalDim: null, holeCp: 1, shaftCp: 1, shaftHoleAlign: 'center' });
    click(within(0, 'Linear dimension'));
    expect(within(0, 'Nominal dimension')).toHaveProperty('value', '');
  });

  it('shows a direction of 0 as positive and flips it to −1', () => {
    const { within } = withRows([{ nominalDim: 1, direction: 0 }]);
    click(within(0, 'Positive (+1), click to toggle'));
    expect(rows()[0]!.direction).toBe(-1);
    expect(within(0, 'Negative (−1), click to toggle')).not.toBeNull();
  });

  it('edits the row it belongs to and deletes without asking, leaving the others numbered as they were', () => {
    const { within, container } = withRows([{ partCode: 'A' }, { partCode: 'B' }, { partCode: 'C' }]);
    typeText(within(2, 'Dimension tolerance ±') as HTMLInputElement, '0.1');
    expect(rows()[2]!.dimTolerance).toBe(0.1);
    click(within(1, 'Delete row'));
    expect(rows().map((r) => [r.partCode, r.no])).toEqual([['A', 1], ['C', 3]]);
    expect(container.querySelectorAll('tbody')).toHaveLength(2);
  });

  it("gives each row's fields a form of their own that never submits", () => {
    const { body } = withRows([{ partCode: 'A' }, { itemType: 'shaft-hole' }]);
    const formsOf = (index: number) => new Set([...body(index).querySelectorAll('input')].map((input) => input.form));
    const [first, second] = [formsOf(0), formsOf(1)];
    expect([first.size, second.size]).toEqual([1, 1]);
    const [form] = first;
    expect(form).toBeInstanceOf(HTMLFormElement);
    expect(second.has(form!)).toBe(false);
    // The form holds its row's fields and nothing else.
    expect(form!.elements).toHaveLength(body(0).querySelectorAll('input').length);
    const submit = new Event('submit', { bubbles: true, cancelable: true });
    form!.dispatchEvent(submit);
    expect(submit.defaultPrevented).toBe(true);
  });

  it('marks the alignment a stored pair reads as', () => {
    const { within } = withRows([{ itemType: 'shaft-hole' }]);
    expect(within(0, 'Hole/shaft alignment: Right align')).not.toBeNull();
  });
});
