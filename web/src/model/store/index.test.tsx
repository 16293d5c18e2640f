import { act, type ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it } from 'vitest';
import { appStoreStart, useAppStore } from '.';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

describe('the page store', () => {
  it('starts on an empty web storage with the English seed project and writes nothing', () => {
    const s = useAppStore.getState();
    expect(appStoreStart.hasFinished()).toBe(true);
    expect(s.project.projectName).toBe('Untitled Project');
    expect(s.chainRows.map((r) => r.partCode)).toEqual(['A', 'B', 'D']);
    expect(s.chainRows[0]!.description).toMatch(/^[A-Za-z]/);
    expect(s.specification).toMatchObject({ lowerLimit: -1, upperLimit: 1 });
    expect(s.analysis.analysisOutcome).toBe('OK');
    expect(s.activeChainId).toBe(s.project.chains[0]!.id);
    expect(s).toMatchObject({
      locale: 'en-US',
      projectFilePath: undefined,
      isDirty: false,
      sidebarVisible: true,
      previewOpen: true,
      bottomPanelOpen: true,
      activeView: 'explorer',
      activeHelpTopic: 'user-guide',
    });
    expect(localStorage.getItem('quorvel-app')).toBeNull();
  });

  it('re-renders a view only when the field it reads changes', () => {
    const renders = { previewOpen: 0, header: 0, firstRow: 0 };
    function Probe({ name, read }: { name: keyof typeof renders; read: () => unknown }): ReactNode {
      read();
      renders[name] += 1;
      return null;
    }
    const Views = () => (
      <>
        <Probe name="previewOpen" read={() => useAppStore((s) => s.previewOpen)} />
        <Probe name="header" read={() => useAppStore((s) => s.header)} />
        <Probe name="firstRow" read={() => useAppStore((s) => s.chainRows[0])} />
      </>
    );
    const root = createRoot(document.createElement('div'));
    act(() => root.render(<Views />));
    const rows = useAppStore.getState().chainRows;
    act(() => useAppStore.getState().updateChainRow(rows[1]!.id, { dimTolerance: 0.07 }));
    act(() => useAppStore.getState().setHeader({ notes: 'n' }));
    act(() => useAppStore.getState().togglePreview());
    act(() => root.unmount());
    expect(renders).toEqual({ previewOpen: 2, header: 2, firstRow: 1 });
  });
});
