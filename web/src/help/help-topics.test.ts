import { existsSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import katex from 'katex';
import { describe, expect, it } from 'vitest';
import { helpTopics } from './help-topics';
import { findHelpTopic, helpLanguage, localizeHelpTopic, localizedHelpTopics } from './help-language';

// Vitest runs from web/.
const imagesDir = resolve(process.cwd(), 'public/help/images') + '/';

// The page outline every topic must keep: heading, figure, and the level-2 sections in order.
const pages = [
  {
    id: 'user-guide',
    figure: 'app-layout',
    viewBox: '0 0 720 320',
    zh: {
      heading: 'Quorvel 使用指南',
      caption: '软件界面布局',
      sections: ['1. 功能概览', '2. 界面区域', '3. 通用操作', '4. 帮助文档索引', '5. 反馈与扩展'],
    },
    en: {
      heading: 'Quorvel User Guide',
      caption: 'Application layout',
      sections: ['1. Feature Overview', '2. Workspace Areas', '3. Common Operations', '4. Help Index'],
    },
  },
  {
    id: 'linear-dimensions',
    figure: 'linear-stack',
    viewBox: '0 0 640 120',
    zh: {
      heading: '统一尺寸链叠算',
      caption: '尺寸链叠算示意',
      sections: ['1. 尺寸项类型', '2. 名义间隙', '3. 极值与 RSS', '4. 合格判定', '5. 操作'],
    },
    en: {
      heading: 'Unified Stack Calculation',
      caption: 'Stack calculation diagram',
      sections: ['1. Item Types', '2. Nominal Gap', '3. Worst-Case and RSS', '4. Pass/Fail Logic'],
    },
  },
  {
    id: 'shaft-hole',
    figure: 'shaft-hole-clearance',
    viewBox: '0 0 480 160',
    zh: {
      heading: '孔轴公差',
      caption: '孔轴间隙',
      sections: [
        '1. 什么是孔轴公差项',
        '2. 输入字段',
        '3. 成对约束与概览显示',
        '4. 孔轴顺序（先后）',
        '5. 对齐方式（对齐）',
        '6. ½ 灵敏度系数',
        '7. 名义间隙贡献',
        '8. 极值（WC）与 RSS',
        '9. 在尺寸链图示中的阅读',
        '10. 操作步骤',
      ],
    },
    en: {
      heading: 'Shaft/Hole Tolerance',
      caption: 'Shaft-hole clearance',
      sections: ['1. Concept', '2. Inputs', '3. Pairing Rule', '4. Alignment Contributions', '5. Equations'],
    },
  },
  {
    id: 'statistics',
    figure: 'cp-formula',
    viewBox: '0 0 640 160',
    zh: {
      heading: '统计学与过程能力',
      caption: 'Cp 公式',
      sections: [
        '1. Cp',
        '1b. Cpk 与合格判据',
        '1c. 目标范围（Objective）',
        '1d. 分布对比图',
        '2. 与统一尺寸链的关系',
        '3. Cp = 1 的含义',
        '4. 操作提示',
      ],
    },
    en: {
      heading: 'Statistics and Process Capability',
      caption: 'Cp formula',
      sections: ['1. Cp', '2. Cpk and Acceptance', '3. Objective Range', '4. Relation to Chain Rows'],
    },
  },
  {
    id: 'gasket-tim',
    figure: 'gasket-compression',
    viewBox: '0 0 520 180',
    zh: {
      heading: '垫片 / TIM 压缩（作为规格）',
      caption: '垫片压缩示意',
      sections: ['1. 适用场景', '2. 启用方式', '3. 由压缩率推导规格上下限', '4. 与过程能力的关系', '5. 示例'],
    },
    en: {
      heading: 'Gasket / TIM Compression (as Objective)',
      caption: 'Gasket compression',
      sections: ['1. Use Case', '2. Enable Mode', '3. Compression to Limits', '4. Capability Relation'],
    },
  },
] as const;

function headings(markdown: string, level: number): string[] {
  const marker = `${'#'.repeat(level)} `;
  return markdown.split('\n').filter((line) => line.startsWith(marker)).map((line) => line.slice(marker.length));
}

function images(markdown: string): { alt: string; src: string }[] {
  return [...markdown.matchAll(/!\[([^\]]*)\]\(([^)\s]+)\)/g)].map((m) => ({ alt: m[1]!, src: m[2]! }));
}

// Display formulas stand between two "$$" lines; inline ones between single "$" signs.
function formulas(markdown: string): { tex: string; display: boolean }[] {
  const found: { tex: string; display: boolean }[] = [];
  const rest = markdown.replace(/^\$\$\n([\s\S]*?)\n\$\$$/gm, (_, tex: string) => {
    found.push({ tex, display: true });
    return '';
  });
  for (const m of rest.matchAll(/\$([^$\n]+)\$/g)) found.push({ tex: m[1]!, display: false });
  return found;
}

describe('help topics', () => {
  it('lists the five topics in order with texts in both languages', () => {
    expect(helpTopics.map((topic) => topic.id)).toEqual(pages.map((page) => page.id));
    for (const topic of helpTopics)
      for (const field of [topic.title, topic.description, topic.content]) {
        expect(field.zh.trim()).not.toBe('');
        expect(field.en.trim()).not.toBe('');
      }
    expect(helpTopics[4]!.title).toEqual({ zh: '垫片与 TIM 压缩', en: 'Gasket and TIM Compression' });
  });

  describe.each(pages.flatMap((page) => (['zh', 'en'] as const).map((language) => ({ page, language }))))(
    '$page.id in $language',
    ({ page, language }) => {
      const markdown = helpTopics.find((topic) => topic.id === page.id)!.content[language];
      const outline = page[language];

      it('has one level-1 heading and its sections in order', () => {
        expect(headings(markdown, 1)).toEqual([outline.heading]);
        expect(markdown.startsWith(`# ${outline.heading}\n`)).toBe(true);
        expect(headings(markdown, 2)).toEqual(outline.sections);
      });

      it('shows its own figure once, captioned, before the first section', () => {
        const file = language === 'zh' ? `${page.figure}.svg` : `${page.figure}.en.svg`;
        expect(images(markdown)).toEqual([{ alt: outline.caption, src: `/help/images/${file}` }]);
        expect(markdown.indexOf('![')).toBeLessThan(markdown.indexOf('\n## '));

        const svgPath = imagesDir + file;
        expect(existsSync(svgPath)).toBe(true);
        const svg = new DOMParser().parseFromString(readFileSync(svgPath, 'utf8'), 'image/svg+xml');
        expect(svg.getElementsByTagName('parsererror')).toHaveLength(0);
        expect(svg.documentElement.getAttribute('viewBox')).toBe(page.viewBox);
        const background = svg.documentElement.querySelector('rect');
        expect(background?.getAttribute('fill')).toBe('#f8fafc');
      });

      it('sets every formula in the strict mode of the typesetter', () => {
        const found = formulas(markdown);
        for (const { tex, display } of found)
          expect(() => katex.renderToString(tex, { displayMode: display, throwOnError: true, strict: 'error' }), tex).not.toThrow();
      });
    },
  );

  it('gives the two figures of a topic the same drawing', () => {
    const shapes = (file: string) =>
      readFileSync(imagesDir + file, 'utf8')
        .replace(/<title>[^<]*<\/title>/, '')
        .replace(/>[^<]*<\/text>/g, '></text>');
    for (const { figure } of pages) expect(shapes(`${figure}.en.svg`), figure).toBe(shapes(`${figure}.svg`));
  });
});

describe('help language', () => {
  it.each([
    [undefined, 'en'],
    ['', 'en'],
    [' ', 'en'],
    ['zh-CN', 'zh'],
    ['ZH-CN', 'zh'],
    ['  zh-TW ', 'zh'],
    ['zh', 'zh'],
    ['en-GB', 'en'],
    ['fr-FR', 'en'],
  ])('%j gives %s', (tag, expected) => {
    expect(helpLanguage(tag)).toBe(expected);
  });

  it('localizes every topic and falls back to English field by field', () => {
    expect(localizedHelpTopics('zh-CN').map((topic) => topic.title)).toEqual(
      helpTopics.map((topic) => topic.title.zh),
    );
    expect(localizedHelpTopics('en').map((topic) => topic.description)).toEqual(
      helpTopics.map((topic) => topic.description.en),
    );
    const partial = { ...helpTopics[0]!, title: { zh: '', en: 'Guide' }, content: { zh: '# 页面', en: '# Page' } };
    expect(localizeHelpTopic(partial, 'zh')).toMatchObject({ title: 'Guide', content: '# 页面' });
  });

  it('finds a topic by id, or the first topic for an unknown id', () => {
    expect(findHelpTopic('statistics', 'zh')).toMatchObject({ id: 'statistics', title: '统计学与过程能力' });
    expect(findHelpTopic('formulas', 'en-US')).toMatchObject({ id: 'user-guide', title: 'User Guide' });
  });
});
