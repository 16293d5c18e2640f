import 'katex/dist/katex.min.css';
import Markdown, { type Options as MarkdownOptions } from 'react-markdown';
import rehypeKatex, { type Options as KatexOptions } from 'rehype-katex';
import remarkGfm from 'remark-gfm';
import remarkMath from 'remark-math';
import { joinClassNames } from '../ui';
import { helpMarkdownComponents } from './help-markdown-components';

// A formula that breaks a strict rule is set again leniently; one that cannot be set at all
// shows its source in red with the error as its tooltip.
const katexOptions: KatexOptions = { strict: 'error' };
const remarkPlugins: MarkdownOptions['remarkPlugins'] = [remarkGfm, remarkMath];
const rehypePlugins: MarkdownOptions['rehypePlugins'] = [[rehypeKatex, katexOptions]];

interface HelpMarkdownProps {
  content: string;
  className?: string;
}

/** A help page: Markdown with tables and TeX formulas. Raw HTML in the text shows as text. */
export function HelpMarkdown({ content, className }: HelpMarkdownProps) {
  return (
    <article className={joinClassNames('max-w-3xl', className)}>
      <Markdown remarkPlugins={remarkPlugins} rehypePlugins={rehypePlugins} components={helpMarkdownComponents}>
        {content}
      </Markdown>
    </article>
  );
}
