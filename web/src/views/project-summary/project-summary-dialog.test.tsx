import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { core } from '../../core';
import { useAppStore } from '../../model/store';
import { render } from '../../test/render';
import { ProjectSummaryDialog } from './project-summary-dialog';

afterEach(() => vi.restoreAllMocks());

describe('ProjectSummaryDialog', () => {
  it('analyses the project only while open, and then with the edit being made', () => {
    const summarise = vi.spyOn(core, 'buildSummaryRows');
    const rendered = render(<ProjectSummaryDialog open={false} onOpenChange={() => {}} />);
    act(() => useAppStore.getState().setSpecification({ upperLimit: 0.25 }));
    expect(summarise).not.toHaveBeenCalled();

    rendered.rerender(<ProjectSummaryDialog open onOpenChange={() => {}} />);
    expect(summarise).toHaveBeenCalled();
    const [project] = summarise.mock.calls.at(-1)!;
    const active = project.chains.find((chain) => chain.id === useAppStore.getState().activeChainId)!;
    expect(active.specification.upperLimit).toBe(0.25);
    expect(document.querySelectorAll('[data-slot="project-summary"] tbody tr')).toHaveLength(project.chains.length);
    rendered.unmount();
  });

  it('shows NA for a chain with unreadable text, also in a field a read chain completes (a Cp)', () => {
    const store = () => useAppStore.getState();
    act(() => {
      store().newProject('Two');
      store().addToleranceChain();
      store().selectChain(store().project.chains[0]!.id);
    });
    const outcomes = () => [...document.querySelectorAll('[data-slot="project-summary"] tbody tr td:last-child')].map((cell) => cell.textContent);
    const rendered = render(<ProjectSummaryDialog open onOpenChange={() => {}} />);
    expect(outcomes()).toEqual(['OK', 'OK']);
    const row = store().chainRows[0]!.id;
    act(() => {
      store().updateChainRow(row, { cp: null });
      store().setUnreadableText({ rowId: row, field: 'cp' }, '0,4');
    });
    expect(outcomes()).toEqual(['NA', 'OK']);
    // Seen from the other chain, with the first one committed to the project.
    act(() => store().selectChain(store().project.chains[1]!.id));
    expect(outcomes()).toEqual(['NA', 'OK']);
    expect(document.body.textContent).toContain('Total 2 chains · OK 1 · NOK 0 · NA 1');
    rendered.unmount();
  });
});
