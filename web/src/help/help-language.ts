// The help centre speaks the system's language, not the interface language of the store.
import { helpTopics, type HelpTopic } from './help-topics';

export type HelpLanguage = 'zh' | 'en';

interface LocalizedHelpTopic {
  readonly id: string;
  readonly title: string;
  readonly description: string;
  readonly content: string;
}

/** "zh" for a tag that begins with "zh" (any case, surrounding blanks ignored), else "en". */
export function helpLanguage(tag: string | null | undefined): HelpLanguage {
  const normalized = (tag ?? '').trim().toLowerCase();
  if (normalized.startsWith('en')) return 'en';
  return normalized.startsWith('zh') ? 'zh' : 'en';
}

/** The help language of the user's preferred language as the web view reports it. */
export function systemHelpLanguage(): HelpLanguage {
  return helpLanguage(typeof navigator === 'undefined' ? undefined : navigator.language);
}

/** One topic in one language; an empty text falls back to English, field by field. */
export function localizeHelpTopic(topic: HelpTopic, language: HelpLanguage): LocalizedHelpTopic {
  const pick = (text: HelpTopic['title']) => text[language] || text.en;
  return {
    id: topic.id,
    title: pick(topic.title),
    description: pick(topic.description),
    content: pick(topic.content),
  };
}

/** Every topic in list order; takes a full tag ("zh-CN") as well as a help language. */
export function localizedHelpTopics(language: string): LocalizedHelpTopic[] {
  const resolved = helpLanguage(language);
  return helpTopics.map((topic) => localizeHelpTopic(topic, resolved));
}

/** The topic with that id, or the first topic when no topic has it. */
export function findHelpTopic(topicId: string, language: string): LocalizedHelpTopic {
  const topics = localizedHelpTopics(language);
  return topics.find((topic) => topic.id === topicId) ?? topics[0]!;
}
