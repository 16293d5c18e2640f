// Shows a drawing's markup in a container by re-parsing only the part that differs from the
// markup shown before. A keystroke changes a few texts of a drawing of thousands of elements;
// replacing them all would have the browser parse, style, lay out and paint every one again.
//
// The markup is the core's: elements and text only, with "<" and ">" escaped in texts and
// attribute values, so a scan of its tags gives the tree the browser's parser builds. Anything
// else (comments, a tree that does not match what is shown) is shown by replacing it all.

/** A node of the markup: an element or a run of text, by its place in the text. */
interface MarkupNode {
  start: number;
  end: number;
  /** For an element: where its start tag ends and where its end tag starts. */
  openEnd: number;
  closeStart: number;
  children: MarkupNode[] | undefined;
}

/** The nodes at the top of `markup`, or undefined where the scan cannot vouch for the tree. */
export function scanMarkup(markup: string): MarkupNode[] | undefined {
  const root: MarkupNode = { start: 0, end: markup.length, openEnd: 0, closeStart: markup.length, children: [] };
  const open: MarkupNode[] = [root];
  let at = 0;
  while (at < markup.length) {
    const parent = open[open.length - 1]!;
    const tag = markup.indexOf('<', at);
    if (tag !== at) {
      const end = tag < 0 ? markup.length : tag;
      parent.children!.push({ start: at, end, openEnd: end, closeStart: end, children: undefined });
      at = end;
      continue;
    }
    const tagEnd = markup.indexOf('>', tag) + 1;
    const kind = markup[tag + 1];
    if (tagEnd === 0 || kind === '!' || kind === '?') return undefined;
    if (kind === '/') {
      if (open.length === 1) return undefined;
      const element = open.pop()!;
      element.closeStart = tag;
      element.end = tagEnd;
    } else {
      const selfClosing = markup[tagEnd - 2] === '/';
      const element: MarkupNode = { start: tag, end: tagEnd, openEnd: tagEnd, closeStart: tagEnd, children: [] };
      parent.children!.push(element);
      if (!selfClosing) open.push(element);
    }
    at = tagEnd;
  }
  return open.length === 1 ? root.children : undefined;
}

function parsedNodes(context: Node, markup: string): Node[] {
  const template = document.createElement('template');
  // Inside the drawing, the fragment is parsed as SVG.
  const inSvg = context instanceof SVGElement;
  template.innerHTML = inSvg ? `<svg>${markup}</svg>` : markup;
  const parent = inSvg ? template.content.firstChild! : template.content;
  return [...parent.childNodes];
}

// What each container shows, and the tree scanned from it.
interface Shown {
  markup: string;
  nodes: MarkupNode[];
}
const shown = new WeakMap<HTMLElement, Shown>();

/** Makes the container's content equal to `markup`, keeping the nodes that stay the same. */
export function patchMarkup(container: HTMLElement, markup: string): void {
  const before = shown.get(container);
  if (before?.markup === markup) return;
  const nodes = scanMarkup(markup);
  if (!before || !nodes || !patchChanged(container, before.markup, before.nodes, markup, nodes)) {
    container.innerHTML = markup;
  }
  if (nodes) shown.set(container, { markup, nodes });
  else shown.delete(container);
}

/** Re-parses the smallest run of nodes that holds every difference; false where it cannot. */
function patchChanged(container: Node, old: string, oldTop: MarkupNode[], next: string, nextTop: MarkupNode[]): boolean {
  const shorter = Math.min(old.length, next.length);
  let prefix = 0;
  while (prefix < shorter && old.charCodeAt(prefix) === next.charCodeAt(prefix)) prefix += 1;
  let suffix = 0;
  while (suffix < shorter - prefix && old.charCodeAt(old.length - 1 - suffix) === next.charCodeAt(next.length - 1 - suffix)) {
    suffix += 1;
  }
  const oldChangeEnd = old.length - suffix;
  const nextChangeEnd = next.length - suffix;

  let parent: Node = container;
  let oldNodes = oldTop;
  let nextNodes = nextTop;
  for (;;) {
    if (parent.childNodes.length !== oldNodes.length) return false;
    // Nodes wholly before the first difference, and wholly after the last, are unchanged.
    let lead = 0;
    while (lead < oldNodes.length && lead < nextNodes.length && oldNodes[lead]!.end <= prefix && nextNodes[lead]!.end <= prefix) {
      lead += 1;
    }
    let trail = 0;
    while (
      trail < oldNodes.length - lead &&
      trail < nextNodes.length - lead &&
      oldNodes[oldNodes.length - 1 - trail]!.start >= oldChangeEnd &&
      nextNodes[nextNodes.length - 1 - trail]!.start >= nextChangeEnd
    ) {
      trail += 1;
    }
    const oldChanged = oldNodes.slice(lead, oldNodes.length - trail);
    const nextChanged = nextNodes.slice(lead, nextNodes.length - trail);
    const [oldOne, nextOne] = [oldChanged[0], nextChanged[0]];
    // One element on both sides with its tags unchanged: the differences are inside it.
    const sameElement =
      oldChanged.length === 1 &&
      nextChanged.length === 1 &&
      oldOne!.children !== undefined &&
      nextOne!.children !== undefined &&
      nextOne!.openEnd <= prefix &&
      oldOne!.closeStart >= oldChangeEnd &&
      nextOne!.closeStart >= nextChangeEnd &&
      oldOne!.openEnd < oldOne!.closeStart;
    if (sameElement) {
      parent = parent.childNodes[lead]!;
      oldNodes = oldOne!.children!;
      nextNodes = nextOne!.children!;
      continue;
    }
    // One element on both sides whose start tag holds every difference (a drawing fitted or
    // zoomed: its width and height): its attributes are set in place, its content kept.
    const startTagOnly =
      oldChanged.length === 1 &&
      nextChanged.length === 1 &&
      oldOne!.children !== undefined &&
      nextOne!.children !== undefined &&
      oldOne!.openEnd >= oldChangeEnd &&
      nextOne!.openEnd >= nextChangeEnd;
    if (startTagOnly && setStartTag(parent.childNodes[lead]!, parent, next.slice(nextOne!.start, nextOne!.openEnd))) return true;
    const after = parent.childNodes[oldNodes.length - trail] ?? null;
    for (let i = 0; i < oldChanged.length; i += 1) parent.removeChild(parent.childNodes[lead]!);
    if (nextChanged.length > 0) {
      const markup = next.slice(nextChanged[0]!.start, nextChanged[nextChanged.length - 1]!.end);
      for (const node of parsedNodes(parent, markup)) parent.insertBefore(node, after);
    }
    return true;
  }
}

/** Gives `element` the attributes of the start tag `tag`; false where the tag names another kind. */
function setStartTag(element: Node, parent: Node, tag: string): boolean {
  const selfClosing = tag.endsWith('/>');
  const name = /^<([^\s/>]+)/.exec(tag)?.[1];
  const [parsed] = parsedNodes(parent, selfClosing ? tag : `${tag}</${name}>`);
  if (!(element instanceof Element) || !(parsed instanceof Element) || parsed.tagName !== element.tagName) return false;
  for (const attribute of [...element.attributes]) {
    if (!parsed.hasAttributeNS(attribute.namespaceURI, attribute.localName)) element.removeAttributeNode(attribute);
  }
  for (const attribute of parsed.attributes) {
    if (element.getAttributeNS(attribute.namespaceURI, attribute.localName) !== attribute.value) {
      element.setAttributeNS(attribute.namespaceURI, attribute.name, attribute.value);
    }
  }
  return true;
}
