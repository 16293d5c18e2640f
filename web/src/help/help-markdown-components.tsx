// How each Markdown element of a help page is drawn. Formulas arrive already typeset.
import type { ComponentProps, ElementType } from 'react';
import type { Components, ExtraProps } from 'react-markdown';

type Tag = keyof React.JSX.IntrinsicElements;

// One element with the page's classes; the renderer's own `node` property stays out of the DOM.
function styled<T extends Tag>(tag: T, className: string) {
  const Element = tag as ElementType;
  return function Styled({ node: _node, ...props }: ComponentProps<T> & ExtraProps) {
    return <Element {...props} className={className} />;
  };
}

const paragraphClasses = 'mb-3 text-sm leading-relaxed text-foreground/90';
const listClasses = 'mb-4 space-y-1 pl-5 text-sm';
const roundedClasses = 'rounded-[0.25rem]';

// A figure may not sit inside a <p>: a paragraph of images alone gives way to its figures, one
// that mixes images with text becomes a block of the same look.
function Paragraph({ node, children }: ComponentProps<'p'> & ExtraProps) {
  const content = (node?.children ?? []).filter((child) => !(child.type === 'text' && child.value.trim() === ''));
  const isImage = (child: (typeof content)[number]) => child.type === 'element' && child.tagName === 'img';
  if (content.length > 0 && content.every(isImage)) return <>{children}</>;
  const Block = content.some(isImage) ? 'div' : 'p';
  return <Block className={paragraphClasses}>{children}</Block>;
}

function Figure({ src, alt }: ComponentProps<'img'> & ExtraProps) {
  const caption = typeof alt === 'string' ? alt : '';
  return (
    <figure className="my-4 w-fit max-w-full">
      <img
        src={src || undefined}
        alt={caption}
        className={`max-w-full ${roundedClasses} border border-border bg-background`}
      />
      {caption && <figcaption className="mt-1 text-center text-[11px] text-muted-foreground">{caption}</figcaption>}
    </figure>
  );
}

function Table({ node: _node, ...props }: ComponentProps<'table'> & ExtraProps) {
  return (
    <div className={`mb-4 overflow-x-auto ${roundedClasses} border border-border`}>
      <table {...props} className="w-full border-collapse text-xs" />
    </div>
  );
}

function Code({ node: _node, className, ...props }: ComponentProps<'code'> & ExtraProps) {
  // Fenced blocks carry their language as a class; anything else is inline code.
  const block = className?.includes('language-');
  const look = block
    ? `${className} block overflow-x-auto ${roundedClasses} bg-muted px-3 py-2 font-mono text-xs`
    : `${roundedClasses} bg-muted px-1 py-0.5 font-mono text-[11px]`;
  return <code {...props} className={look} />;
}

function Link({ node: _node, href, ...props }: ComponentProps<'a'> & ExtraProps) {
  // Web addresses open outside the page; the desktop host hands such links to the system.
  const outside = href?.startsWith('http') ? { target: '_blank', rel: 'noreferrer' } : {};
  return <a {...props} href={href} {...outside} className="text-primary underline-offset-2 hover:underline" />;
}

export const helpMarkdownComponents: Components = {
  h1: styled('h1', 'mb-4 border-b border-border pb-2 text-xl/7 font-semibold tracking-tight'),
  h2: styled('h2', 'mt-8 mb-3 text-base font-semibold'),
  h3: styled('h3', 'mt-6 mb-2 text-sm font-semibold'),
  p: Paragraph,
  ul: styled('ul', `${listClasses} list-disc`),
  ol: styled('ol', `${listClasses} list-decimal`),
  li: styled('li', 'leading-relaxed'),
  blockquote: styled(
    'blockquote',
    'mb-4 border-l-2 border-primary/40 bg-muted/40 px-3 py-2 text-sm text-muted-foreground',
  ),
  table: Table,
  thead: styled('thead', 'bg-muted/60 text-left'),
  th: styled('th', 'border-b border-border px-3 py-2 font-medium'),
  td: styled('td', 'border-b border-border/60 px-3 py-2'),
  tr: styled('tr', 'even:bg-muted/20'),
  pre: styled('pre', 'mb-4'),
  code: Code,
  a: Link,
  img: Figure,
  hr: styled('hr', 'my-6 border-border'),
  strong: styled('strong', 'font-semibold text-foreground'),
};
