// Shows a drawing's markup in a container by changing only the nodes that differ from what it
// shows now. A keystroke changes a few texts of a drawing of thousands of elements; replacing
// them all would have the browser style, lay out and paint every one of them again.
import morphdom from 'morphdom';

/** Makes the container's content equal to `markup`, keeping the nodes that stay the same. */
export function patchMarkup(container: HTMLElement, markup: string): void {
  // Parsed outside the document: nothing is styled or laid out until it is moved in.
  const next = container.ownerDocument.createElement(container.tagName);
  next.innerHTML = markup;
  morphdom(container, next, { childrenOnly: true });
}
