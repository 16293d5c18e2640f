// Test page: one help page with the kinds of links the help renderer knows, whose targets the
// browser tests give in the query.
import { createRoot } from 'react-dom/client';
import { HelpMarkdown } from '../../src/help/help-markdown';

const query = new URLSearchParams(location.search);
const content = [
  '# Links',
  `A [web page](${query.get('web')}), a [relative page](${query.get('relative')}) and an [anchor](#end).`,
  '',
  '<p id="end">End</p>',
].join('\n');

createRoot(document.getElementById('root')!).render(<HelpMarkdown content={content} />);
requestAnimationFrame(() => (document.body.dataset.ready = 'true'));
