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
});
