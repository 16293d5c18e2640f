import { useAppStore } from '../model/store';
import { joinClassNames, ScrollArea } from '../ui';
import { findHelpTopic, localizedHelpTopics, systemHelpLanguage, type HelpLanguage } from './help-language';
import { helpTopicIcons } from './help-topic-icons';
import { HelpMarkdown } from './help-markdown';

const headerTexts: Record<HelpLanguage, { title: string; subtitle: string; lang: string }> = {
  en: { title: 'Help Docs', subtitle: 'Methods and operation notes', lang: 'en' },
  zh: { title: '帮助文档', subtitle: '计算方法与操作说明', lang: 'zh-CN' },
};

// The block above the list and above the page: a title and the line under it.
function HeaderBlock({ title, line, className }: { title: string; line: string; className: string }) {
  return (
    <div className={joinClassNames('flex min-h-14 flex-col justify-center border-b border-border', className)}>
      <h2 className="text-sm leading-tight font-semibold">{title}</h2>
      <p className="text-xs leading-tight text-muted-foreground">{line}</p>
    </div>
  );
}

/** The help topics in the system's language: the list on the left, the chosen page on the right. */
export function HelpCenter() {
  const activeHelpTopic = useAppStore((s) => s.activeHelpTopic);
  const setActiveHelpTopic = useAppStore((s) => s.setActiveHelpTopic);
  // Worked out on every render: the interface language of the store plays no part here.
  const language = systemHelpLanguage();
  const topics = localizedHelpTopics(language);
  const current = findHelpTopic(activeHelpTopic, language);
  const header = headerTexts[language];

  return (
    <div data-slot="help-center" lang={header.lang} className="flex h-full min-h-0">
      <aside className="flex w-56 shrink-0 flex-col border-r border-border bg-muted/20">
        <HeaderBlock title={header.title} line={header.subtitle} className="p-3" />
        <ScrollArea className="min-h-0 flex-1">
          <nav aria-label={header.title} className="flex flex-col gap-0.5 p-2">
            {topics.map((topic) => {
              const Icon = helpTopicIcons[topic.id];
              const active = topic.id === activeHelpTopic;
              return (
                <button
                  key={topic.id}
                  type="button"
                  aria-current={active ? 'page' : undefined}
                  onClick={() => setActiveHelpTopic(topic.id)}
                  className={joinClassNames(
                    'flex w-full flex-col items-start gap-0.5 rounded-[0.25rem] p-2 text-left text-xs transition-colors',
                    active ? 'bg-accent text-accent-foreground' : 'text-muted-foreground hover:bg-muted hover:text-foreground',
                  )}
                >
                  <span className="flex items-center gap-1.5 font-medium">
                    {Icon && <Icon aria-hidden className="size-3.5 shrink-0" />}
                    {topic.title}
                  </span>
                  <span className="pl-5 text-[10px] leading-snug opacity-80">{topic.description}</span>
                </button>
              );
            })}
          </nav>
        </ScrollArea>
      </aside>
      <section className="flex min-w-0 flex-1 flex-col">
        <HeaderBlock title={current.title} line={current.description} className="px-6 py-3" />
        {/* The scroll area lays its content out as a table, which would grow to the widest table
            or formula of the page; as a block, those scroll on their own inside the column. */}
        <ScrollArea className="min-h-0 flex-1 [&_[data-slot=scroll-area-viewport]>div]:block!">
          <div className="px-6 py-5">
            <HelpMarkdown content={current.content} />
          </div>
        </ScrollArea>
      </section>
    </div>
  );
}
