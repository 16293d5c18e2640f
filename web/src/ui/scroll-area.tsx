import { ScrollArea as ScrollAreaPrimitive } from 'radix-ui';
import type { ComponentProps } from 'react';
import { joinClassNames } from './join-class-names';

/**
 * A scrolling pane with thin scrollbars. `horizontal` adds the sideways bar: without it the
 * viewport clips whatever is wider than itself instead of scrolling to it. The content is as
 * wide as it needs to be, at least the viewport; with `fitWidth` it is as wide as the viewport,
 * so that it can lay itself out for that width (and still scrolls where its own minimum is wider).
 * With `fillHeight` its box is as tall as the viewport, so that content of `min-h-full` fills
 * the area and scrolls where its own minimum is taller.
 *
 * The bars are elements of the page, painted in its order. The browser's own bars are hidden:
 * WebKit without compositing paints its overlay bars after the whole page, over any dialog.
 *
 * `sizedByParent` is for an area whose size its container sets (a workbench pane), never its
 * content: the viewport is then placed over the area rather than sized as a share of it. WebKit
 * lays out one changed subtree at a time, so a keystroke that changes two panes lays out the
 * page from its root, and boxes sized by percentages of their flexed panes are laid out and
 * repainted whole each time; a placed viewport is left as it is.
 */
export function ScrollArea({
  className,
  children,
  horizontal = false,
  fitWidth = false,
  fillHeight = false,
  sizedByParent = false,
  ...props
}: ComponentProps<typeof ScrollAreaPrimitive.Root> & {
  horizontal?: boolean;
  fitWidth?: boolean;
  fillHeight?: boolean;
  sizedByParent?: boolean;
}) {
  return (
    <ScrollAreaPrimitive.Root data-slot="scroll-area" className={joinClassNames('relative', className)} {...props}>
      {/* Positioned, so that absolutely placed content (screen-reader labels) scrolls and clips
          with the rest instead of widening the panes around the area. */}
      <ScrollAreaPrimitive.Viewport
        data-slot="scroll-area-viewport"
        className={joinClassNames(
          sizedByParent ? 'absolute inset-0' : 'relative size-full',
          'rounded-[inherit] transition-[color,box-shadow] outline-none',
          'focus-visible:ring-[3px] focus-visible:ring-ring/50 focus-visible:outline-1',
          // The primitive wraps the content in a box laid out as a table, which grows with it.
          fitWidth && '[&>div]:!block',
          fillHeight && '[&>div]:h-full',
        )}
      >
        {children}
      </ScrollAreaPrimitive.Viewport>
      <ScrollAreaScrollbar />
      {horizontal && <ScrollAreaScrollbar orientation="horizontal" />}
      <ScrollAreaPrimitive.Corner />
    </ScrollAreaPrimitive.Root>
  );
}

export function ScrollAreaScrollbar({
  className,
  orientation = 'vertical',
  ...props
}: ComponentProps<typeof ScrollAreaPrimitive.ScrollAreaScrollbar>) {
  return (
    <ScrollAreaPrimitive.ScrollAreaScrollbar
      data-slot="scroll-area-scrollbar"
      data-orientation={orientation}
      orientation={orientation}
      className={joinClassNames(
        'flex touch-none p-px transition-colors select-none',
        'data-[orientation=vertical]:h-full data-[orientation=vertical]:w-2.5 data-[orientation=vertical]:border-l data-[orientation=vertical]:border-l-transparent',
        'data-[orientation=horizontal]:h-2.5 data-[orientation=horizontal]:flex-col data-[orientation=horizontal]:border-t data-[orientation=horizontal]:border-t-transparent',
        className,
      )}
      {...props}
    >
      <ScrollAreaPrimitive.ScrollAreaThumb
        data-slot="scroll-area-thumb"
        className="relative flex-1 rounded-none bg-border"
      />
    </ScrollAreaPrimitive.ScrollAreaScrollbar>
  );
}
