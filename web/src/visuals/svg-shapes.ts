// Makes an svg element's children the given shapes, changing only the attributes that differ:
// no markup is parsed, and a keystroke that moves a few points of the chart touches those alone.
import type { ChartShape } from '../core';

const svgNamespace = 'http://www.w3.org/2000/svg';

export function setSvgShapes(parent: SVGElement, shapes: readonly ChartShape[]): void {
  shapes.forEach((shape, index) => {
    let node = parent.children[index];
    if (node?.localName !== shape.tag) {
      const created = document.createElementNS(svgNamespace, shape.tag);
      if (node) parent.replaceChild(created, node);
      else parent.appendChild(created);
      node = created;
    }
    for (const { name } of [...node.attributes]) {
      if (!Object.hasOwn(shape.attributes, name)) node.removeAttribute(name);
    }
    for (const [name, value] of Object.entries(shape.attributes)) {
      if (node.getAttribute(name) !== value) node.setAttribute(name, value);
    }
  });
  while (parent.children.length > shapes.length) parent.lastElementChild!.remove();
}
