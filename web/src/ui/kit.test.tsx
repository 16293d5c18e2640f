import { afterEach, describe, expect, it } from 'vitest';
import { render, type Rendered } from '../test/render';
import { Button } from './button';
import { Dialog, DialogContent, DialogTitle } from './dialog';
import { joinClassNames } from './join-class-names';
import { Textarea } from './textarea';

let rendered: Rendered | undefined;
afterEach(() => {
  rendered?.unmount();
  rendered = undefined;
});

describe('joinClassNames', () => {
  it.each([
    { name: 'a later height replaces an earlier one', inputs: ['h-8 px-2', 'h-6'], expected: 'px-2 h-6' },
    { name: 'variants conflict only with the same variant', inputs: ['hover:bg-muted bg-primary', 'bg-secondary'], expected: 'hover:bg-muted bg-secondary' },
    { name: 'false, empty and missing values are dropped', inputs: ['a', false, '', undefined, null, ['b', { c: true, d: false }]], expected: 'a b c' },
  ])('$name', ({ inputs, expected }) => {
    expect(joinClassNames(...inputs)).toBe(expected);
  });
});

describe('Button', () => {
  it('marks its root with slot, variant and size, and lets the caller win a conflict', () => {
    rendered = render(
      <Button variant="outline" size="sm" className="h-10">
        OK
      </Button>,
    );
    const button = rendered.container.querySelector('button')!;
    expect(button.dataset).toMatchObject({ slot: 'button', variant: 'outline', size: 'sm' });
    expect(button.className.split(' ')).toContain('h-10');
    expect(button.className.split(' ')).not.toContain('h-7');
  });

  it('with asChild gives everything to its single child and renders no button', () => {
    rendered = render(
      <Button asChild variant="link">
        <a href="#downloads">Downloads</a>
      </Button>,
    );
    expect(rendered.container.querySelector('button')).toBeNull();
    const link = rendered.container.querySelector('a')!;
    expect(link.dataset).toMatchObject({ slot: 'button', variant: 'link', size: 'default' });
    expect(link.className).toContain('underline-offset-4');
  });
});

describe('DialogContent', () => {
  it.each([
    { showCloseButton: undefined, closeButtons: 1 },
    { showCloseButton: false, closeButtons: 0 },
  ])('with showCloseButton $showCloseButton renders $closeButtons close button(s)', ({ showCloseButton, closeButtons }) => {
    rendered = render(
      <Dialog open>
        <DialogContent showCloseButton={showCloseButton} aria-describedby={undefined}>
          <DialogTitle>Title</DialogTitle>
        </DialogContent>
      </Dialog>,
    );
    const close = document.querySelectorAll('[data-slot="dialog-content"] [data-slot="dialog-close"]');
    expect(close).toHaveLength(closeButtons);
    // The screen-reader text is the same whatever the interface language.
    if (closeButtons) expect(close[0]!.textContent).toBe('关闭');
    expect(document.querySelector('[data-slot="dialog-overlay"]')).not.toBeNull();
  });
});

describe('Textarea', () => {
  // A word wider than the field is shaped again on every wrapped line when it is kerned.
  it.each([
    { name: 'notes of ordinary words', value: 'Checked against drawing 4711, revision C.\n'.repeat(50), kerned: true },
    { name: 'a path of 64 characters', value: `see ${'a/'.repeat(32)} for the rest`, kerned: true },
    { name: 'a pasted link of 200 characters', value: `see https://example.com/${'q'.repeat(176)}`, kerned: false },
  ])('kerns $name: $kerned', ({ value, kerned }) => {
    rendered = render(<Textarea value={value} readOnly />);
    const field = rendered.container.querySelector('textarea')!;
    expect(field.classList.contains('[font-kerning:none]')).toBe(!kerned);
  });
});
