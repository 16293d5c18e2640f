// Shows a drawing that the core hands out as an element tree (a `DrawingTree`) and keeps it in
// step with the next tree by changing only the attributes and texts that differ. A keystroke
// changes a few texts of a drawing of thousands of elements, or moves them all a little; no
// markup is parsed, and elements are made or removed only where the tree's shape changes.
import type { DrawingKind, DrawingTree } from '../core';

const svgNamespace = 'http://www.w3.org/2000/svg';

/** Values of the root element shown in place of the tree's own: its shown size, its text. */
export interface RootOverrides {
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

// Where each piece of a tree starts in its bytes, found once a tree.
const pieceStarts = new WeakMap<DrawingTree, Int32Array>();

function startsOf(tree: DrawingTree): Int32Array {
  let starts = pieceStarts.get(tree);
  if (starts) return starts;
  let count = 0;
  for (let at = 0; at < tree.shape.length; at += 2) count += 1 + tree.kinds[tree.shape[at]!]!.names.length;
  // One more: the end of the last piece, past its NUL.
  starts = new Int32Array(count + 1);
  const { bytes } = tree;
  let piece = 1;
  for (let i = 0; i < bytes.length && piece <= count; i += 1) if (bytes[i] === 0) starts[piece++] = i + 1;
  if (piece <= count) throw new Error('a drawing tree holds fewer pieces than its shape says');
  pieceStarts.set(tree, starts);
  return starts;
}

// An element's pieces: its text, then the value of each attribute its kind names.
const textPiece = 0;
const valuePiece = (attribute: number) => 1 + attribute;

/**
 * A place in a tree. Each element takes two numbers of `shape` (its kind, its count of children)
 * and 1 + its kind's count of attributes pieces. Pieces are made into strings only where they
 * are shown; comparing them compares bytes.
 */
class Walk {
  piece = 0;
  at = 0;
  readonly bytes: Uint8Array;
  readonly starts: Int32Array;
  constructor(readonly tree: DrawingTree) {
    this.bytes = tree.bytes;
    this.starts = startsOf(tree);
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
  read(piece: number): string {
    const at = this.piece + piece;
    const bytes = this.bytes.subarray(this.starts[at]!, this.starts[at + 1]! - 1);
    const written = String.fromCharCode.apply(null, bytes as unknown as number[]);
    return bytes.includes(1) ? unescaped(written) : written;
  }
  /** Whether this element's piece is the same as `other`'s. */
  same(piece: number, other: Walk): boolean {
    const from = this.starts[this.piece + piece]!;
    const length = this.starts[this.piece + piece + 1]! - from;
    const otherFrom = other.starts[other.piece + piece]!;
    if (other.starts[other.piece + piece + 1]! - otherFrom !== length) return false;
    for (let i = 0; i < length - 1; i += 1) if (this.bytes[from + i] !== other.bytes[otherFrom + i]) return false;
    return true;
  }
  /** On to the element's first child, or to what follows it when it has none. */
  enter(): void {
    this.piece += 1 + this.kind.names.length;
    this.at += 2;
  }
  /** On past the element and everything inside it. */
  skip(): void {
    const children = this.children;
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
  names.forEach((name, a) => element.setAttribute(name, root?.attributes?.[name] ?? next.read(valuePiece(a))));
  const content = root?.text ?? next.read(textPiece);
  if (content !== '') element.append(content);
  const children = next.children;
  next.enter();
  for (let i = 0; i < children; i += 1) element.append(created(next));
  return element;
}

/** The root's attributes and text as shown, read back from the element: not all are its tree's. */
function patchRoot(element: Element, next: Walk, root: RootOverrides): void {
  next.kind.names.forEach((name, a) => {
    const shown = root.attributes?.[name] ?? next.read(valuePiece(a));
    if (element.getAttribute(name) !== shown) element.setAttribute(name, shown);
  });
  const content = root.text ?? next.read(textPiece);
  if (shownText(element) !== content) setText(element, content);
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
      patchRoot(element, next, root);
    } else {
      const { names } = next.kind;
      for (let a = 0; a < names.length; a += 1) {
        if (!old.same(valuePiece(a), next)) element.setAttribute(names[a]!, next.read(valuePiece(a)));
      }
      if (!old.same(textPiece, next)) setText(element, next.read(textPiece));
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
  if (before && before.element.parentNode === container && container.childNodes.length === 1) {
    // The same tree shown at another size (a zoom, a new fit) changes the root alone.
    if (before.tree === tree) {
      patchRoot(before.element, new Walk(tree), root);
      return;
    }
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
  const root = new Walk(tree);
  const index = root.kind.names.indexOf(attribute);
  return index < 0 ? undefined : root.read(valuePiece(index));
}
