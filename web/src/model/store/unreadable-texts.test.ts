import { beforeEach, describe, expect, it } from 'vitest';
import { core } from '../../core';
import { makeStore } from './test-kit';
import type { AppState } from './types';

const key = 'quorvel-app';

beforeEach(() => localStorage.clear());

/** A store on the seed chain with an unreadable tolerance in row 2 and an unreadable upper limit. */
function storeWithTexts() {
  const store = makeStore();
  const a = () => store.api.getState();
  const row2 = a().chainRows[1]!.id;
  // As the field does it: the value first, then the text.
  a().updateChainRow(row2, { dimTolerance: null });
  a().setUnreadableText({ rowId: row2, field: 'dimTolerance' }, '0,35');
  a().setSpecification({ upperLimit: 'NA' });
  a().setUnreadableText({ field: 'upperLimit' }, '10,9');
  return { ...store, a, row2 };
}

const places = (s: AppState) => s.unreadableTexts.map((t) => `${t.rowId ?? 'spec'}:${t.field}=${t.text}`);

describe('unreadable texts in the store', () => {
  it('keeps a text only where its field holds no value, and sets nothing when nothing changes', () => {
    const { api, a, row2 } = storeWithTexts();
    const chainId = a().activeChainId;
    expect(a().unreadableTexts).toEqual([
      { chainId, rowId: row2, field: 'dimTolerance', text: '0,35' },
      { chainId, field: 'upperLimit', text: '10,9' },
    ]);
    // A field that holds a value, or one the row does not show, keeps no text.
    a().setUnreadableText({ rowId: a().chainRows[0]!.id, field: 'dimTolerance' }, 'x');
    a().setUnreadableText({ rowId: row2, field: 'holeCp' }, 'x');
    a().setUnreadableText({ field: 'gasketTolerance' }, 'x');
    expect(a().unreadableTexts).toHaveLength(2);
    let notified = 0;
    api.subscribe(() => (notified += 1));
    a().setUnreadableText({ rowId: row2, field: 'dimTolerance' }, '0,35');
    a().setUnreadableText({ field: 'lowerLimit' }, undefined);
    expect(notified).toBe(0);
  });

  it.each<[string, (s: AppState, row2: string) => void, string[]]>([
    ['a readable value typed over it', (s, row2) => s.updateChainRow(row2, { dimTolerance: 0.35 }), ['spec:upperLimit=10,9']],
    ['the text emptied', (s, row2) => s.setUnreadableText({ rowId: row2, field: 'dimTolerance' }, undefined), ['spec:upperLimit=10,9']],
    ['its row removed', (s, row2) => s.removeChainRow(row2), ['spec:upperLimit=10,9']],
    ['its row switched to a pair', (s, row2) => s.updateChainRow(row2, { itemType: 'shaft-hole', nominalDim: null, dimTolerance: null }), ['spec:upperLimit=10,9']],
    ['gasket mode, where the limits follow the gasket data', (s) => s.setSpecification({ objectiveType: 'gasket-compression' }), ['r:dimTolerance=0,35']],
    ['rows reordered', (s) => s.reorderChainRows(0, 2), ['r:dimTolerance=0,35', 'spec:upperLimit=10,9']],
  ])('forgets a text that %s overtook, and only that one', (_name, act, left) => {
    const { a, row2 } = storeWithTexts();
    act(a(), row2);
    expect(places(a()).map((p) => p.replace(row2, 'r'))).toEqual(left);
  });

  it('keeps each chain its own texts, and forgets them with the chain or the project', () => {
    const { a } = storeWithTexts();
    const first = a().activeChainId;
    a().addToleranceChain();
    a().setSpecification({ lowerLimit: 'NA' });
    a().setUnreadableText({ field: 'lowerLimit' }, 'abc');
    expect(new Set(a().unreadableTexts.map((t) => t.chainId)).size).toBe(2);
    a().selectChain(first);
    expect(a().unreadableTexts).toHaveLength(3);
    a().removeToleranceChain(first);
    expect(places(a())).toEqual(['spec:lowerLimit=abc']);
    a().loadProject(undefined, core.createProject('Other', true, 'en-US'));
    expect(a().unreadableTexts).toEqual([]);
    a().setSpecification({ upperLimit: 'NA' });
    a().setUnreadableText({ field: 'upperLimit' }, '1,2');
    a().newProject('New');
    expect(a().unreadableTexts).toEqual([]);
  });
});

describe('unreadable texts across restarts', () => {
  it('keep their fields empty through a chain switch and a restart, where a read chain holds defaults', () => {
    const { api } = makeStore();
    const a = () => api.getState();
    const first = a().activeChainId;
    const row1 = a().chainRows[0]!.id;
    a().updateChainRow(row1, { cp: null });
    a().setUnreadableText({ rowId: row1, field: 'cp' }, '0,4');
    a().setSpecification({ targetCpk: null });
    a().setUnreadableText({ field: 'targetCpk' }, '2,5');
    const texts = a().unreadableTexts;
    a().addToleranceChain();
    a().selectChain(first);
    const emptied = (s: AppState) => [s.chainRows[0]!.cp, s.specification.targetCpk, s.unreadableTexts];
    expect(emptied(a())).toEqual([null, null, texts]);
    expect(emptied(makeStore().api.getState())).toEqual([null, null, texts]);
    // Without its texts the same stored project reads as it always did: Cp 1, target 1.5.
    const envelope = JSON.parse(localStorage.getItem(key)!);
    delete envelope.state.unreadableTexts;
    localStorage.setItem(key, JSON.stringify(envelope));
    expect(emptied(makeStore().api.getState())).toEqual([1, 1.5, []]);
  });

  it('are stored beside the project and come back with it', () => {
    const { a } = storeWithTexts();
    const stored = JSON.parse(localStorage.getItem(key)!).state;
    expect(stored.unreadableTexts).toEqual(a().unreadableTexts);
    // The project itself holds the fields as empty, as a project file would.
    expect(JSON.stringify(stored.project)).not.toContain('0,35');
    expect(makeStore().api.getState().unreadableTexts).toEqual(a().unreadableTexts);
  });

  it.each<[string, (texts: Record<string, unknown>[]) => unknown]>([
    ['absent', () => undefined],
    ['not a list', () => ({ 0: 'x' })],
    ['of the wrong shape', () => [7, null, { field: 'upperLimit', text: 'x' }, { chainId: 3, field: 'upperLimit', text: 'x' }]],
    ['of a chain the project does not hold', (texts) => texts.map((t) => ({ ...t, chainId: 'gone' }))],
    ['of fields that hold a value since', (texts) => texts.map((t) => ({ ...t, field: t.rowId ? 'cp' : 'lowerLimit' }))],
    ['blank', (texts) => texts.map((t) => ({ ...t, text: '  ' }))],
  ])('a stored state whose texts are %s restores the project without them', (_name, spoil) => {
    const { a } = storeWithTexts();
    const project = a().project;
    const envelope = JSON.parse(localStorage.getItem(key)!);
    envelope.state.unreadableTexts = spoil(envelope.state.unreadableTexts);
    localStorage.setItem(key, JSON.stringify(envelope));
    const restored = makeStore().api.getState();
    expect(restored.project).toEqual(project);
    expect(restored.unreadableTexts).toEqual([]);
  });

  it('keeps one text per field when a stored state repeats one', () => {
    const { a } = storeWithTexts();
    const envelope = JSON.parse(localStorage.getItem(key)!);
    const [first] = envelope.state.unreadableTexts;
    envelope.state.unreadableTexts = [first, { ...first, text: 'later' }];
    localStorage.setItem(key, JSON.stringify(envelope));
    expect(makeStore().api.getState().unreadableTexts).toEqual([a().unreadableTexts[0]]);
  });
});
