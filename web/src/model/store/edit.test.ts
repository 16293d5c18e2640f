import { beforeEach, describe, expect, it, vi } from 'vitest';
import { core } from '../../core';
import { makeStore } from './test-kit';
import type { AppState } from './types';

beforeEach(() => localStorage.clear());

function activeChain(s: AppState) {
  return s.project.chains.find((c) => c.id === s.activeChainId)!;
}

describe('edit path', () => {
  const edits: [string, (s: AppState) => void, (s: AppState) => void][] = [
    [
      'setHeader merges the fields given',
      (s) => s.setHeader({ calculatedInterface: 'Cover gap' }),
      (s) => expect(s.header).toMatchObject({ calculatedInterface: 'Cover gap', axis: 'Z', interfaceId: '1' }),
    ],
    [
      'setSpecification with a new upper limit',
      (s) => s.setSpecification({ upperLimit: 0.1 }),
      (s) => {
        expect(s.specification).toMatchObject({ lowerLimit: -1, upperLimit: 0.1 });
        expect(s.analysis.analysisOutcome).toBe('NOT OK');
      },
    ],
    [
      'updateChainRow patches the row with that id only',
      (s) => s.updateChainRow(s.chainRows[0]!.id, { dimTolerance: 0.5 }),
      (s) => expect(s.chainRows.map((r) => r.dimTolerance)).toEqual([0.5, 0.05, null]),
    ],
    [
      'updateChainRow of an unknown id still commits',
      (s) => s.updateChainRow('no-such-row', { dimTolerance: 9 }),
      (s) => expect(s.chainRows.map((r) => r.dimTolerance)).toEqual([0.2, 0.05, null]),
    ],
    [
      'addChainRow appends a default linear row numbered count + 1',
      (s) => s.addChainRow(),
      (s) => {
        const added = s.chainRows[3]!;
        expect(added).toMatchObject({ itemType: 'linear', no: 4, direction: 1, cp: 1, holeCp: 1, shaftCp: 1, nominalDim: null });
        expect(added).not.toHaveProperty('shaftHoleAlign');
        expect(added).toEqual({ ...core.normalizeChainRow({ no: 4 }), id: added.id });
        expect(new Set(s.chainRows.map((r) => r.id)).size).toBe(4);
      },
    ],
    [
      'removeChainRow drops the row, the others keep their numbers',
      (s) => s.removeChainRow(s.chainRows[1]!.id),
      (s) => expect(s.chainRows.map((r) => r.no)).toEqual([1, 3]),
    ],
    [
      'reorderChainRows moves a row and renumbers from 1',
      (s) => s.reorderChainRows(0, 2),
      (s) => {
        expect(s.chainRows.map((r) => r.partCode)).toEqual(['B', 'D', 'A']);
        expect(s.chainRows.map((r) => r.no)).toEqual([1, 2, 3]);
      },
    ],
  ];

  it.each(edits)('%s: commits into the project, marks it changed, recomputes', (_name, act, check) => {
    const { api } = makeStore();
    const before = api.getState();
    act(before);
    const after = api.getState();
    check(after);
    const chain = activeChain(after);
    expect(chain.header).toBe(after.header);
    expect(chain.specification).toBe(after.specification);
    expect(chain.chainRows).toBe(after.chainRows);
    expect(after.project.updatedAt > before.project.updatedAt).toBe(true);
    expect(after.isDirty).toBe(true);
    expect(after.analysis).not.toBe(before.analysis);
    expect(after.analysis).toEqual(core.analyzeChain(chain));
    expect(JSON.parse(localStorage.getItem('quorvel-app')!).state.project).toEqual(after.project);
  });

  it('recomputes the analysis from the new working copy', () => {
    const { api } = makeStore();
    const first = api.getState().chainRows[0]!;
    const gapBefore = api.getState().analysis.nominalGap;
    api.getState().updateChainRow(first.id, { nominalDim: 9 });
    expect(api.getState().analysis.nominalGap).toBeCloseTo(gapBefore + 1, 12);
  });

  it('renumbers rows 1, 5, 9 to 1, 2, 3 in the order second, third, first', () => {
    const { api } = makeStore();
    const ids = api.getState().chainRows.map((r) => r.id);
    ids.forEach((id, i) => api.getState().updateChainRow(id, { no: [1, 5, 9][i]! }));
    api.getState().reorderChainRows(0, 2);
    expect(api.getState().chainRows.map((r) => [r.id, r.no])).toEqual([
      [ids[1], 1],
      [ids[2], 2],
      [ids[0], 3],
    ]);
  });

  it('numbers a row added after a removal by the row count', () => {
    const { api } = makeStore();
    api.getState().removeChainRow(api.getState().chainRows[1]!.id);
    api.getState().addChainRow();
    expect(api.getState().chainRows.map((r) => r.no)).toEqual([1, 3, 3]);
  });

  it.each([
    [1, 1],
    [-1, 0],
    [0, 3],
    [3, 0],
    [0.5, 1],
    [Number.NaN, 0],
  ])('reorderChainRows(%s, %s) changes nothing and notifies nobody', (from, to) => {
    const { api } = makeStore();
    const before = api.getState();
    const listener = vi.fn();
    api.subscribe(listener);
    before.reorderChainRows(from, to);
    expect(api.getState()).toBe(before);
    expect(listener).not.toHaveBeenCalled();
  });
});

describe('object identity', () => {
  it('keeps untouched rows, chains and fields as the same objects', () => {
    const { api } = makeStore();
    api.getState().addToleranceChain();
    api.getState().selectChain(api.getState().project.chains[0]!.id);
    const before = api.getState();
    const otherChain = before.project.chains[1];
    before.updateChainRow(before.chainRows[1]!.id, { partCode: 'B2' });
    const after = api.getState();
    expect(after.chainRows[0]).toBe(before.chainRows[0]);
    expect(after.chainRows[2]).toBe(before.chainRows[2]);
    expect(after.chainRows[1]).not.toBe(before.chainRows[1]);
    expect(after.project.chains[1]).toBe(otherChain);
    expect(after.header).toBe(before.header);
    expect(after.specification).toBe(before.specification);
  });

  it('notifies a subscriber of one field only when that field changes', () => {
    const { api } = makeStore();
    const seen = { header: 0, previewOpen: 0, chainRows: 0 };
    for (const key of Object.keys(seen) as (keyof typeof seen)[]) {
      api.subscribe((s, prev) => {
        if (s[key] !== prev[key]) seen[key] += 1;
      });
    }
    api.getState().updateChainRow(api.getState().chainRows[0]!.id, { dimTolerance: 0.3 });
    api.getState().togglePreview();
    api.getState().setHeader({ notes: 'checked' });
    expect(seen).toEqual({ header: 1, previewOpen: 1, chainRows: 1 });
  });
});
