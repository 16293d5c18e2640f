import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useAppStore } from '../model/store';
import { render, type Rendered } from '../test/render';
import { HelpCenter } from './help-center';

let shown: Rendered | undefined;
afterEach(() => {
  shown?.unmount();
  vi.restoreAllMocks();
});

function showHelp(systemLanguage: string, topic: string, locale: 'en-US' | 'zh-CN' = 'en-US') {
  vi.spyOn(navigator, 'language', 'get').mockReturnValue(systemLanguage);
  act(() => {
    useAppStore.getState().setLocale(locale);
    useAppStore.setState({ activeHelpTopic: topic });
  });
  shown = render(<HelpCenter />);
  return shown.container;
}

const topicButtons = (view: HTMLElement) => [...view.querySelectorAll('nav button')] as HTMLButtonElement[];
const highlighted = (view: HTMLElement) =>
  topicButtons(view).flatMap((button, index) => (button.getAttribute('aria-current') === 'page' ? [index] : []));
const pageHeading = (view: HTMLElement) => view.querySelector('article h1')?.textContent;

describe('help centre', () => {
  it('speaks the system language, not the interface language', () => {
    const chinese = showHelp('zh-CN', 'statistics', 'en-US');
    expect(chinese.textContent).toContain('帮助文档');
    expect(chinese.textContent).toContain('计算方法与操作说明');
    expect(topicButtons(chinese).map((b) => b.querySelector('span')!.textContent)).toEqual([
      '使用指南',
      '统一尺寸链叠算',
      '孔轴公差',
      '统计学与过程能力',
      '垫片与 TIM 压缩',
    ]);
    expect(pageHeading(chinese)).toBe('统计学与过程能力');
    shown!.unmount();

    const english = showHelp('fr-FR', 'gasket-tim', 'zh-CN');
    expect(english.textContent).toContain('Help Docs');
    expect(english.textContent).toContain('Methods and operation notes');
    expect(pageHeading(english)).toBe('Gasket / TIM Compression (as Objective)');
  });

  it('highlights the active topic only', () => {
    const view = showHelp('en-US', 'statistics');
    expect(highlighted(view)).toEqual([3]);
    expect(topicButtons(view)[3]!.className).toContain('bg-accent');
  });

  it('shows the first topic with nothing highlighted for an id that names no topic', () => {
    const view = showHelp('en-US', 'formulas');
    expect(pageHeading(view)).toBe('Quorvel User Guide');
    expect(highlighted(view)).toEqual([]);
    expect(useAppStore.getState().activeHelpTopic).toBe('formulas');
  });

  it('opens a topic through the store when its button is clicked', () => {
    const view = showHelp('en-US', 'user-guide');
    act(() => topicButtons(view)[2]!.click());
    expect(useAppStore.getState()).toMatchObject({ activeHelpTopic: 'shaft-hole', activeView: 'help' });
    expect(pageHeading(view)).toBe('Shaft/Hole Tolerance');
    expect(highlighted(view)).toEqual([2]);
  });
});
