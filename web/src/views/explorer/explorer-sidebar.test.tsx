import { act } from 'react';
import { afterAll, beforeEach, describe, expect, it } from 'vitest';
import { core } from '../../core';
import { useAppStore } from '../../model/store';
import { render } from '../../test/render';
import { TooltipProvider } from '../../ui';
import { ExplorerSidebar } from './explorer-sidebar';

globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
} as unknown as typeof ResizeObserver;

const store = () => useAppStore.getState();

/** A project whose chains carry these interface ids and calculated interfaces. */
function openProject(name: string, headers: { interfaceId: string; calculatedInterface?: string }[]) {
  const project = core.createProject(name, false);
  project.projectName = name;
  project.chains = headers.map((header) => {
    const chain = core.createChain(header.interfaceId);
    return { ...chain, header: { ...chain.header, ...header } };
  });
  act(() => store().loadProject(undefined, project));
}

function renderExplorer() {
  const rendered = render(
    <TooltipProvider>
      <ExplorerSidebar />
    </TooltipProvider>,
  );
  const { container } = rendered;
  const items = () => [...container.querySelectorAll<HTMLElement>('[data-slot="chain-list-item"]')];
  const labels = () => items().map((item) => item.querySelector('button')!.textContent);
  const buttonOf = (item: HTMLElement, name: string) => item.querySelector<HTMLButtonElement>(`button[aria-label="${name}"]`);
  const text = (part: string) => container.querySelector(`[data-part="${part}"]`)!.textContent;
  return { ...rendered, items, labels, buttonOf, text };
}

beforeEach(() => {
  localStorage.clear();
  act(() => store().setLocale('en-US'));
});
afterAll(() => act(() => store().setLocale('en-US')));

describe('the explorer', () => {
  it('labels the chains in the current language and marks the active one', () => {
    openProject('Pump', [{ interfaceId: '1', calculatedInterface: ' Cover gap ' }, { interfaceId: '' }]);
    const explorer = renderExplorer();
    expect(explorer.labels()).toEqual(['ID 1 - Cover gap', 'ID ?']);
    expect(explorer.text('chain-count')).toBe('2');
    act(() => store().setLocale('zh-CN'));
    expect(explorer.labels()).toEqual(['编号 1 — Cover gap', '编号 ?']);
    const current = explorer.items().map((item) => item.querySelector('button')!.getAttribute('aria-current'));
    expect(current).toEqual(['true', null]);
    explorer.unmount();
  });

  it('shows Delete Chain only while the project holds more than one chain', () => {
    openProject('Pump', [{ interfaceId: '1' }]);
    const explorer = renderExplorer();
    const deletes = () => explorer.items().map((item) => explorer.buttonOf(item, 'Delete Chain') !== null);
    expect(deletes()).toEqual([false]);
    act(() => explorer.container.querySelector<HTMLButtonElement>('button[data-variant="outline"]')!.click());
    expect(deletes()).toEqual([true, true]);
    expect(explorer.labels()).toEqual(['ID 1', 'ID 2']);
    explorer.unmount();
  });

  it('adds a chain whose ID is the count of chains after adding, and makes it active', () => {
    openProject('Pump', [{ interfaceId: '1' }, { interfaceId: '5' }]);
    const explorer = renderExplorer();
    act(() => explorer.container.querySelector<HTMLButtonElement>('button[data-variant="outline"]')!.click());
    expect(explorer.labels()).toEqual(['ID 1', 'ID 5', 'ID 3']);
    expect(explorer.items()[2]!.querySelector('button')!.getAttribute('aria-current')).toBe('true');
    explorer.unmount();
  });

  it('deletes at once: the active chain stays, or the first remaining one takes its place', () => {
    openProject('Pump', [{ interfaceId: '1' }, { interfaceId: '2' }, { interfaceId: '3' }]);
    const explorer = renderExplorer();
    act(() => explorer.items()[2]!.querySelector('button')!.click());
    act(() => explorer.buttonOf(explorer.items()[1]!, 'Delete Chain')!.click());
    expect(explorer.labels()).toEqual(['ID 1', 'ID 3']);
    expect(store().header.interfaceId).toBe('3');
    act(() => explorer.buttonOf(explorer.items()[1]!, 'Delete Chain')!.click());
    expect(explorer.labels()).toEqual(['ID 1']);
    expect(store().header.interfaceId).toBe('1');
    explorer.unmount();
  });

  it('opens Chain Info on the chain it belongs to, selecting it only when it is not active', () => {
    openProject('Pump', [{ interfaceId: '1' }, { interfaceId: '2' }]);
    const explorer = renderExplorer();
    act(() => explorer.buttonOf(explorer.items()[1]!, 'Chain Info')!.click());
    expect(store().activeChainId).toBe(store().project.chains[1]!.id);
    expect(store().headerDialogOpen).toBe(true);

    act(() => store().setHeaderDialogOpen(false));
    const before = store().project;
    act(() => explorer.buttonOf(explorer.items()[1]!, 'Chain Info')!.click());
    // Selecting again would have committed the working copy into a new project record.
    expect(store().project).toBe(before);
    expect(store().headerDialogOpen).toBe(true);
    explorer.unmount();
  });

  it('shows the project name trimmed, or the untitled text of the current language', () => {
    openProject('  Pump cover  ', [{ interfaceId: '1' }]);
    const explorer = renderExplorer();
    expect(explorer.text('project-name')).toBe('Pump cover');
    act(() => store().setProjectName('   '));
    expect(explorer.text('project-name')).toBe('Untitled Project');
    act(() => store().setLocale('zh-CN'));
    expect(explorer.text('project-name')).toBe('未命名项目');
    act(() => explorer.container.querySelector<HTMLButtonElement>('button[aria-label="项目设置"]')!.click());
    expect(store().projectSettingsOpen).toBe(true);
    explorer.unmount();
  });
});
