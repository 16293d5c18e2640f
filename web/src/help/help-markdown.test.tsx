import { renderToStaticMarkup } from 'react-dom/server';
import { describe, expect, it } from 'vitest';
import { helpTopics } from './help-topics';
import { HelpMarkdown } from './help-markdown';

function render(content: string, className?: string): HTMLElement {
  const holder = document.createElement('div');
  holder.innerHTML = renderToStaticMarkup(<HelpMarkdown content={content} className={className} />);
  return holder.querySelector('article')!;
}

describe('help page rendering', () => {
  it.each([
    { href: 'https://example.com/spec', external: true },
    { href: 'http://example.com', external: true },
    { href: 'statistics', external: false },
    { href: '#nominal-gap', external: false },
    { href: 'mailto:support@example.com', external: false },
  ])('links $href with target and rel only for web addresses', ({ href, external }) => {
    const link = render(`See [the page](${href}).`).querySelector('a')!;
    expect(link.getAttribute('href')).toBe(href);
    expect(link.getAttribute('target')).toBe(external ? '_blank' : null);
    expect(link.getAttribute('rel')).toBe(external ? 'noreferrer' : null);
  });

  it.each(['javascript:alert(1)', 'data:text/html,x', 'file:///etc/passwd', 'vbscript:x'])(
    'empties the unsafe address %s',
    (href) => {
      const page = render(`[link](${href}) ![figure](${href})`);
      expect(page.querySelector('a')!.getAttribute('href')).toBe('');
      expect(page.querySelector('img')!.getAttribute('src') ?? '').toBe('');
    },
  );

  it('draws an image as a figure with its text as caption, outside any paragraph', () => {
    const page = render('Intro.\n\n![Stack calculation diagram](/help/images/linear-stack.en.svg)\n\nAfter.');
    const figure = page.querySelector('figure')!;
    expect(figure.parentElement).toBe(page);
    expect(figure.querySelector('img')!.getAttribute('alt')).toBe('Stack calculation diagram');
    expect(figure.querySelector('figcaption')!.textContent).toBe('Stack calculation diagram');
    expect(page.querySelectorAll('p')).toHaveLength(2);
    expect(render('Text ![inline](/a.svg) text').querySelector('p figure')).toBeNull();
  });

  it('leaves an image without text uncaptioned, with an empty alternative text', () => {
    const figure = render('![](/help/images/cp-formula.svg)').querySelector('figure')!;
    expect(figure.querySelector('img')!.getAttribute('alt')).toBe('');
    expect(figure.querySelector('figcaption')).toBeNull();
  });

  it('shows raw markup as text', () => {
    const page = render('A <b onclick="x()">bold</b> claim.\n\n<script>alert(1)</script>');
    expect(page.querySelector('b, script')).toBeNull();
    expect(page.textContent).toContain('<b onclick="x()">bold</b>');
  });

  it('wraps tables in a frame that scrolls across', () => {
    const table = render('| a | b |\n|---|---|\n| 1 | 2 |\n| 3 | 4 |').querySelector('table')!;
    expect(table.parentElement!.className).toContain('overflow-x-auto');
    expect(table.querySelectorAll('thead th')).toHaveLength(2);
    expect(table.querySelectorAll('tbody tr')).toHaveLength(2);
  });

  it('tells code blocks from inline code', () => {
    const page = render('Use `Ctrl+S`.\n\n```json\n{"version": 6}\n```');
    expect(page.querySelector('p code')!.className).toContain('text-[11px]');
    expect(page.querySelector('pre code')!.className).toMatch(/language-json .*overflow-x-auto/);
  });

  it('sets display and inline formulas; a broken one shows its source in red and the rest renders', () => {
    const page = render('Inline $C_p = 1$ here.\n\n$$\nC_p = \\frac{USL - LSL}{6\\sigma}\n$$\n\n$$\n\\frac{1}{\n$$\n\nAfter.');
    expect(page.querySelectorAll('.katex-display')).toHaveLength(1);
    expect(page.querySelectorAll('p .katex')).toHaveLength(1);
    const broken = page.querySelector('.katex-error') as HTMLElement;
    expect(broken.textContent).toContain('\\frac{1}{');
    expect(broken.getAttribute('style')).toContain('#cc0000');
    expect(broken.getAttribute('title')).toMatch(/ParseError/);
    expect(page.textContent).toContain('After.');
  });

  it('joins a caller class onto the article', () => {
    const page = render('# Title', 'max-w-none px-2');
    expect(page.tagName).toBe('ARTICLE');
    expect(page.className).toBe('max-w-none px-2');
  });

  it.each(helpTopics.flatMap((topic) => [{ id: topic.id, language: 'zh' as const, topic }, { id: topic.id, language: 'en' as const, topic }]))(
    'renders $id in $language with one heading, one figure and no formula error',
    ({ topic, language }) => {
      const page = render(topic.content[language]);
      expect(page.querySelectorAll('h1')).toHaveLength(1);
      expect(page.querySelectorAll('figure')).toHaveLength(1);
      expect(page.querySelectorAll('.katex-error')).toHaveLength(0);
    },
  );
});
