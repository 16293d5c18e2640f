// Shows a drawing that the core hands out as an element tree (a `DrawingTree`) and keeps it in
// step with the next tree by changing only the attributes and texts that differ. A keystroke
// changes a few texts of a drawing of thousands of elements, or moves them all a little; no
// markup is parsed, and elements are made or removed only where the tree's shape changes.
import type { DrawingKind, DrawingTree } from '../core';

const svgNamespace = 'http://www.w3.org/2000/svg';

/** Values of the root element shown in place of the tree's own: its shown size, its text. */
interface RootOverrides {
  attributes?: Readonly<Record<string, string>>;
  text?: string;
}

/** A piece as it was set: each U+0001, hexadecimal digits and ";" are the character of that code point. */
function unescaped(written: string): string {
  let out = '';
  let at = 0;
  for (let mark = written.indexOf('\u0001'); mark >= 0; mark = written.indexOf('\u0001', at)) {
    const end = written.indexOf(';', mark);
    out += written.slice(at, mark) + String.fromCodePoint(parseInt(written.slice(mark + 1, end), 16));
    at = end + 1;
  }
  return out + written.slice(at);
}

const asciiDecoder = new TextDecoder();
/** Pieces longer than this are decoded rather than spread into arguments, which have a limit. */
const longestSpreadPiece = 4096;

/** The string of a piece's bytes, each below 0x80: one character a byte. */
function asciiText(bytes: Uint8Array): string {
  if (bytes.length > longestSpreadPiece) return asciiDecoder.decode(bytes);
  return String.fromCharCode.apply(null, bytes as unknown as number[]);
}

/**
 * A place in a tree, read in document order. Each element takes two numbers of `shape` (its
 * kind, its count of children), then its pieces in `bytes`: its text and each attribute's value,
 * each ended by a NUL. A piece is made into a string only where it is shown; comparing pieces
 * compares bytes.
 */
class Walk {
  at = 0;
  byte = 0;
  readonly bytes: Uint8Array;
  constructor(readonly tree: DrawingTree) {
    this.bytes = tree.bytes;
  }

  get kindIndex(): number {
    return this.tree.shape[this.at]!;
  }
  get kind(): DrawingKind {
    return this.tree.kinds[this.kindIndex]!;
  }
  get children(): number {
    return this.tree.shape[this.at + 1]!;
  }
  /** The next piece, and on past it. */
  take(): string {
    const { bytes } = this;
    const from = this.byte;
    let end = from;
    while (bytes[end] !== 0) end += 1;
    this.byte = end + 1;
    const written = asciiText(bytes.subarray(from, end));
    return written.includes('\u0001') ? unescaped(written) : written;
  }
  /** On past the next piece. */
  pass(): void {
    while (this.bytes[this.byte] !== 0) this.byte += 1;
    this.byte += 1;
  }
  /**
   * Whether the next piece is the same as the next piece of `next`. Either way this walk moves
   * past it; `next` moves past its own only when they are the same, to be taken otherwise.
   */
  passSame(next: Walk): boolean {
    const [a, b] = [this.bytes, next.bytes];
    for (let i = 0; ; i += 1) {
      const byte = a[this.byte + i];
      if (byte !== b[next.byte + i]) break;
      if (byte === 0) {
        this.byte += i + 1;
        next.byte += i + 1;
        return true;
      }
    }
    this.pass();
    return false;
  }
  /** On to what follows the element's own pieces: its first child, or what follows it. */
  enter(): void {
    this.at += 2;
  }
  /** On past the element (its pieces not yet read) and everything inside it. */
  skip(): void {
    const children = this.children;
    for (let piece = 0; piece <= this.kind.names.length; piece += 1) this.pass();
    this.enter();
    for (let i = 0; i < children; i += 1) this.skip();
  }
}

function sameKind(a: DrawingKind, b: DrawingKind): boolean {
  return a.tag === b.tag && a.names.length === b.names.length && a.names.every((name, i) => name === b.names[i]);
}

function shownText(element: Element): string {
  return element.firstChild instanceof Text ? element.firstChild.data : '';
}

function setText(element: Element, content: string): void {
  const first = element.firstChild;
  if (first instanceof Text) {
    if (content === '') first.remove();
    else first.data = content;
  } else if (content !== '') {
    element.prepend(content);
  }
}

/** The element at `next` and everything inside it, made afresh; `next` moves past it. */
function created(next: Walk, root?: RootOverrides): Element {
  const { tag, names } = next.kind;
  const element = document.createElementNS(svgNamespace, tag);
  const text = next.take();
  const content = root?.text ?? text;
  for (const name of names) {
    const value = next.take();
    element.setAttribute(name, root?.attributes?.[name] ?? value);
  }
  if (content !== '') element.append(content);
  const children = next.children;
  next.enter();
  for (let i = 0; i < children; i += 1) element.append(created(next));
  return element;
}

/** The root's text and attributes as shown, read back from the element: not all are its tree's. */
function patchRoot(element: Element, next: Walk, root: RootOverrides): void {
  const text = next.take();
  const content = root.text ?? text;
  if (shownText(element) !== content) setText(element, content);
  for (const name of next.kind.names) {
    const value = next.take();
    const shown = root.attributes?.[name] ?? value;
    if (element.getAttribute(name) !== shown) element.setAttribute(name, shown);
  }
}

/** Turns the elements drawn from one tree into those of the next, walking both together. */
class Patch {
  readonly old: Walk;
  readonly next: Walk;
  // For each kind of the old tree, the same kind's index in the next, or -1.
  private readonly kinds: Int32Array;

  constructor(oldTree: DrawingTree, nextTree: DrawingTree) {
    this.old = new Walk(oldTree);
    this.next = new Walk(nextTree);
    this.kinds = Int32Array.from(oldTree.kinds, (kind) => nextTree.kinds.findIndex((other) => sameKind(kind, other)));
  }

  /** Whether the element at `old` can be turned into the one at `next`: the same kind. */
  get turnable(): boolean {
    return this.kinds[this.old.kindIndex] === this.next.kindIndex;
  }

  /** Turns `element`, drawn from `old`, into the element at `next`; both walks move past it. */
  element(element: Element, root?: RootOverrides): void {
    const { old, next } = this;
    if (root) {
      for (let piece = 0; piece <= old.kind.names.length; piece += 1) old.pass();
      patchRoot(element, next, root);
    } else {
      if (!old.passSame(next)) setText(element, next.take());
      for (const name of next.kind.names) if (!old.passSame(next)) element.setAttribute(name, next.take());
    }
    const [oldChildren, nextChildren] = [old.children, next.children];
    old.enter();
    next.enter();
    let child = element.firstElementChild;
    for (let i = 0; i < Math.min(oldChildren, nextChildren); i += 1) {
      const following = child!.nextElementSibling;
      if (this.turnable) {
        this.element(child!);
      } else {
        old.skip();
        child!.replaceWith(created(next));
      }
      child = following;
    }
    for (let i = nextChildren; i < oldChildren; i += 1) {
      const following = child!.nextElementSibling;
      old.skip();
      child!.remove();
      child = following;
    }
    for (let i = oldChildren; i < nextChildren; i += 1) element.append(created(next));
  }
}

// The tree each container shows, and the element drawn from it.
const shown = new WeakMap<Element, { tree: DrawingTree; element: Element }>();

/**
 * Makes the container's one child the drawing of `tree`, with `root` in place of the root's own
 * values. The container holds nothing else; what it shows is changed only through this.
 */
export function showDrawing(container: Element, tree: DrawingTree, root: RootOverrides = {}): void {
  const before = shown.get(container);
  const intact = before && before.element.parentNode === container && container.childNodes.length === 1;
  // The same tree shown at another size (a zoom, a new fit): the values given change the root
  // alone, and the tree is not read, so it may since have given up its memory.
  if (before && intact && before.tree === tree) {
    for (const [name, value] of Object.entries(root.attributes ?? {})) {
      if (before.element.getAttribute(name) !== value) before.element.setAttribute(name, value);
    }
    if (root.text !== undefined && shownText(before.element) !== root.text) setText(before.element, root.text);
    return;
  }
  if (!tree.isCurrent()) throw new Error('a drawing tree shown after its memory was given to later ones');
  // A tree shown long ago no longer holds the values the next is compared with: drawn afresh.
  if (before && intact && before.tree.isCurrent()) {
    const patch = new Patch(before.tree, tree);
    if (patch.turnable) {
      patch.element(before.element, root);
      shown.set(container, { tree, element: before.element });
      return;
    }
  }
  const element = created(new Walk(tree), root);
  container.replaceChildren(element);
  shown.set(container, { tree, element });
}

/** The value of one of the root element's attributes in `tree`, as the tree gives it. */
export function rootAttribute(tree: DrawingTree, attribute: string): string | undefined {
  if (!tree.isCurrent()) throw new Error('a drawing tree whose memory holds a later one');
  const root = new Walk(tree);
  const index = root.kind.names.indexOf(attribute);
  if (index < 0) return undefined;
  for (let piece = 0; piece <= index; piece += 1) root.pass();
  return root.take();
}
