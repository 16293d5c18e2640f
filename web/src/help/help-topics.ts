// The five help topics, in the order the help centre lists them. Each page is a Markdown file
// per language; the two languages are written separately, not translated line by line.
import gasketTimEn from './topics/gasket-tim.en.md?raw';
import gasketTimZh from './topics/gasket-tim.zh.md?raw';
import linearDimensionsEn from './topics/linear-dimensions.en.md?raw';
import linearDimensionsZh from './topics/linear-dimensions.zh.md?raw';
import shaftHoleEn from './topics/shaft-hole.en.md?raw';
import shaftHoleZh from './topics/shaft-hole.zh.md?raw';
import statisticsEn from './topics/statistics.en.md?raw';
import statisticsZh from './topics/statistics.zh.md?raw';
import userGuideEn from './topics/user-guide.en.md?raw';
import userGuideZh from './topics/user-guide.zh.md?raw';

interface BilingualText {
  readonly zh: string;
  readonly en: string;
}

export interface HelpTopic {
  /** Also the store's `activeHelpTopic` value that selects the topic. */
  readonly id: string;
  readonly title: BilingualText;
  readonly description: BilingualText;
  /** The Markdown page. */
  readonly content: BilingualText;
}

export const helpTopics: readonly HelpTopic[] = Object.freeze([
  {
    id: 'user-guide',
    title: { zh: '使用指南', en: 'User Guide' },
    description: { zh: '软件功能与通用操作', en: 'Features and common operations' },
    content: { zh: userGuideZh, en: userGuideEn },
  },
  {
    id: 'linear-dimensions',
    title: { zh: '统一尺寸链叠算', en: 'Unified Stack Calculation' },
    description: {
      zh: '名义间隙、极值公差、RSS 与混合尺寸项',
      en: 'Nominal gap, worst-case, RSS, and mixed item types',
    },
    content: { zh: linearDimensionsZh, en: linearDimensionsEn },
  },
  {
    id: 'shaft-hole',
    title: { zh: '孔轴公差', en: 'Shaft/Hole Tolerance' },
    description: {
      zh: '孔轴配合、对齐方式、成对约束与间隙方差',
      en: 'Fit alignment, pairing constraints, and clearance variance',
    },
    content: { zh: shaftHoleZh, en: shaftHoleEn },
  },
  {
    id: 'statistics',
    title: { zh: '统计学与过程能力', en: 'Statistics and Process Capability' },
    description: {
      zh: 'Cp / Cpk、目标范围与分布对比图',
      en: 'Cp/Cpk, objective limits, and distribution comparison',
    },
    content: { zh: statisticsZh, en: statisticsEn },
  },
  {
    id: 'gasket-tim',
    title: { zh: '垫片与 TIM 压缩', en: 'Gasket and TIM Compression' },
    description: { zh: '垫片压缩率计算', en: 'Compression-rate-based objective limits' },
    content: { zh: gasketTimZh, en: gasketTimEn },
  },
]);
