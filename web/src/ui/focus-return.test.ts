import { afterEach, describe, expect, it } from 'vitest';
import { returnFocus } from './focus-return';

afterEach(() => document.body.replaceChildren());

function button(parent: HTMLElement, label: string): HTMLButtonElement {
  const element = document.createElement('button');
  element.textContent = label;
  parent.append(element);
  return element;
}

describe('returnFocus after a dialog closed', () => {
  it.each(['menu', 'menubar', 'dialog'])('leaves the focus where a %s that took it meanwhile holds it', (role) => {
    const place = button(document.body, 'opener');
    const layer = document.createElement('div');
    layer.setAttribute('role', role);
    document.body.append(layer);
    const holder = button(layer, 'entry');
    holder.focus();
    expect(returnFocus({ element: place, fallback: null })).toBe(true);
    expect(document.activeElement).toBe(holder);
  });

  it('puts it back on the place, else on the fallback', () => {
    const place = button(document.body, 'opener');
    const fallback = button(document.body, 'trigger');
    expect(returnFocus({ element: place, fallback })).toBe(true);
    expect(document.activeElement).toBe(place);
    place.remove();
    expect(returnFocus({ element: place, fallback })).toBe(true);
    expect(document.activeElement).toBe(fallback);
  });
});
