import { describe, expect, it } from 'vitest';
import type { Active, Announcements, Over } from '@dnd-kit/core';
import { core, type ChainRow, type LocaleId } from '../../core';
import { rowDragAnnouncements, rowDragInstructions } from './drag-announcements';

// Ids like the page's own, which a screen reader must never hear.
const ids = ['5c0e1f7a-row-a', '9d4b2c61-row-b', 'e83f0a95-row-c', '17aa6b3e-row-d'];
const numbered = (nos: (number | null)[]) => ids.map((id, i) => ({ id, no: nos[i] }) as ChainRow);

const active = (index: number) => ({ id: ids[index]! }) as Active;
const over = (index: number | undefined) => (index === undefined ? null : ({ id: ids[index]! } as Over));

type Step =
  | { event: 'start'; row: number }
  | { event: 'over' | 'end'; row: number; over?: number }
  | { event: 'cancel'; row: number }
  /** The store takes the drop before the end is announced. */
  | { event: 'reorder'; from: number; to: number };

/** What the announcements say over `steps`; `undefined` where they keep the last text. */
function spoken(locale: LocaleId, nos: (number | null)[], steps: Step[]): (string | undefined)[] {
  let rows = numbered(nos);
  const t = (key: string, params?: Record<string, string | number>) => core.translate(locale, key, params);
  const say: Announcements = rowDragAnnouncements(t, () => rows);
  return steps.flatMap((step) => {
    switch (step.event) {
      case 'start':
        return [say.onDragStart({ active: active(step.row) })];
      case 'over':
        return [say.onDragOver({ active: active(step.row), over: over(step.over) })];
      case 'end':
        return [say.onDragEnd({ active: active(step.row), over: over(step.over) })];
      case 'cancel':
        return [say.onDragCancel({ active: active(step.row), over: null })];
      case 'reorder': {
        const moved = [...rows];
        moved.splice(step.to, 0, ...moved.splice(step.from, 1));
        rows = moved;
        return [];
      }
    }
  });
}

describe('the announcements of a row drag', () => {
  it.each([
    {
      name: 'a row moved down and dropped, the store reordered first',
      nos: [1, 2, 3, 4],
      steps: [
        { event: 'start', row: 0 }, { event: 'over', row: 0, over: 0 }, { event: 'over', row: 0, over: 1 },
        { event: 'over', row: 0, over: 2 }, { event: 'reorder', from: 0, to: 2 }, { event: 'end', row: 0, over: 2 },
      ] as Step[],
      en: [
        'Row 1 was picked up, in position 1 of 4.', undefined, 'Row 1 was moved to position 2.',
        'Row 1 was moved to position 3.', 'Row 1 was dropped in position 3.',
      ],
      zh: ['已拿起第 1 行，位于第 1 位，共 4 行。', undefined, '第 1 行已移到第 2 位。', '第 1 行已移到第 3 位。', '第 1 行已放到第 3 位。'],
    },
    {
      name: 'a row without a number taken out of the list and back',
      nos: [1, 2, null, 4],
      steps: [
        { event: 'start', row: 2 }, { event: 'over', row: 2 }, { event: 'over', row: 2, over: 2 }, { event: 'end', row: 2, over: 2 },
      ] as Step[],
      en: [
        'The row in position 3 was picked up, in position 3 of 4.', 'The row in position 3 is outside the list.',
        'The row in position 3 was moved to position 3.', 'The row in position 3 was dropped and stays in position 3.',
      ],
      zh: ['已拿起第 3 位的行，位于第 3 位，共 4 行。', '第 3 位的行已移出列表。', '第 3 位的行已移到第 3 位。', '第 3 位的行已放下，仍在第 3 位。'],
    },
    {
      name: 'a drag cancelled, and one dropped outside the list',
      nos: [1, 2, 7, 4],
      steps: [
        { event: 'start', row: 2 }, { event: 'over', row: 2, over: 0 }, { event: 'cancel', row: 2 },
        { event: 'start', row: 3 }, { event: 'end', row: 3 },
      ] as Step[],
      en: [
        'Row 7 was picked up, in position 3 of 4.', 'Row 7 was moved to position 1.', 'Row 7 stays in position 3: moving was cancelled.',
        'Row 4 was picked up, in position 4 of 4.', 'Row 4 was dropped and stays in position 4.',
      ],
      zh: [
        '已拿起第 7 行，位于第 3 位，共 4 行。', '第 7 行已移到第 1 位。', '已取消移动，第 7 行仍在第 3 位。',
        '已拿起第 4 行，位于第 4 位，共 4 行。', '第 4 行已放下，仍在第 4 位。',
      ],
    },
  ])('names $name by number and position in both languages', ({ nos, steps, en, zh }) => {
    expect(spoken('en-US', nos, steps)).toEqual(en);
    expect(spoken('zh-CN', nos, steps)).toEqual(zh);
  });

  it('gives the keyboard instructions in the interface language', () => {
    const t = (locale: LocaleId) => (key: string) => core.translate(locale, key);
    expect(rowDragInstructions(t('en-US')).draggable).toMatch(/^To pick up a row, press Space or Enter on its drag handle\./);
    expect(rowDragInstructions(t('zh-CN')).draggable).toMatch(/^要拿起一行/);
  });
});
