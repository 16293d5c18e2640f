import { ChevronRightIcon } from 'lucide-react';
import { Menubar as MenubarPrimitive } from 'radix-ui';
import type { ComponentProps } from 'react';
import { floatingEnter, floatingExit, floatingPanelLook, menuEntryLook } from './floating';
import { noteMenuEntryChosen, noteMenubarPress } from './focus-return';
import { joinClassNames } from './join-class-names';

/** The bar; a dialog that an entry opens gives the focus back to where it was before the menu. */
export function Menubar({
  className,
  onPointerDownCapture,
  onKeyDownCapture,
  ...props
}: ComponentProps<typeof MenubarPrimitive.Root>) {
  return (
    <MenubarPrimitive.Root
      data-slot="menubar"
      className={joinClassNames('flex h-8 items-center gap-0.5 rounded-none border p-1 shadow-xs', className)}
      onPointerDownCapture={(event) => {
        noteMenubarPress(event.currentTarget);
        onPointerDownCapture?.(event);
      }}
      onKeyDownCapture={(event) => {
        noteMenubarPress(event.currentTarget);
        onKeyDownCapture?.(event);
      }}
      {...props}
    />
  );
}

export function MenubarMenu(props: ComponentProps<typeof MenubarPrimitive.Menu>) {
  return <MenubarPrimitive.Menu data-slot="menubar-menu" {...props} />;
}

export function MenubarPortal(props: ComponentProps<typeof MenubarPrimitive.Portal>) {
  return <MenubarPrimitive.Portal data-slot="menubar-portal" {...props} />;
}

export function MenubarTrigger({ className, ...props }: ComponentProps<typeof MenubarPrimitive.Trigger>) {
  return (
    <MenubarPrimitive.Trigger
      data-slot="menubar-trigger"
      className={joinClassNames(
        'flex items-center rounded-none px-1.5 py-[0.2rem] text-xs font-medium outline-hidden select-none',
        'hover:bg-muted focus:bg-muted data-[state=open]:bg-muted',
        className,
      )}
      {...props}
    />
  );
}

/** A menu panel; it animates in only, so a chosen entry's command starts without waiting. */
export function MenubarContent({
  className,
  align = 'start',
  alignOffset = -4,
  sideOffset = 8,
  ...props
}: ComponentProps<typeof MenubarPrimitive.Content>) {
  return (
    <MenubarPortal>
      <MenubarPrimitive.Content
        data-slot="menubar-content"
        align={align}
        alignOffset={alignOffset}
        sideOffset={sideOffset}
        className={joinClassNames(
          floatingPanelLook,
          floatingEnter,
          'z-50 min-w-36 origin-(--radix-menubar-content-transform-origin) overflow-hidden rounded-none p-1 text-xs',
          className,
        )}
        {...props}
      />
    </MenubarPortal>
  );
}

type MenubarItemProps = ComponentProps<typeof MenubarPrimitive.Item> & {
  inset?: boolean;
  variant?: 'default' | 'destructive';
};

export function MenubarItem({ className, inset, variant = 'default', onSelect, ...props }: MenubarItemProps) {
  return (
    <MenubarPrimitive.Item
      data-slot="menubar-item"
      data-inset={inset}
      data-variant={variant}
      onSelect={(event) => {
        noteMenuEntryChosen(event.currentTarget as Element);
        onSelect?.(event);
      }}
      className={joinClassNames(
        menuEntryLook,
        'group/menubar-item p-2 data-inset:pl-8',
        'data-[variant=destructive]:text-destructive data-[variant=destructive]:focus:bg-destructive/10',
        'dark:data-[variant=destructive]:focus:bg-destructive/20',
        className,
      )}
      {...props}
    />
  );
}

export function MenubarSeparator({ className, ...props }: ComponentProps<typeof MenubarPrimitive.Separator>) {
  return (
    <MenubarPrimitive.Separator
      data-slot="menubar-separator"
      className={joinClassNames('-mx-1 my-1 h-px bg-border', className)}
      {...props}
    />
  );
}

export function MenubarShortcut({ className, ...props }: ComponentProps<'span'>) {
  return (
    <span
      data-slot="menubar-shortcut"
      className={joinClassNames(
        'ml-auto text-xs tracking-widest text-muted-foreground group-focus/menubar-item:text-accent-foreground',
        className,
      )}
      {...props}
    />
  );
}

export function MenubarSub(props: ComponentProps<typeof MenubarPrimitive.Sub>) {
  return <MenubarPrimitive.Sub data-slot="menubar-sub" {...props} />;
}

type MenubarSubTriggerProps = ComponentProps<typeof MenubarPrimitive.SubTrigger> & { inset?: boolean };

export function MenubarSubTrigger({ className, inset, children, ...props }: MenubarSubTriggerProps) {
  return (
    <MenubarPrimitive.SubTrigger
      data-slot="menubar-sub-trigger"
      data-inset={inset}
      className={joinClassNames(
        menuEntryLook,
        'p-2 data-inset:pl-8 data-[state=open]:bg-accent data-[state=open]:text-accent-foreground',
        className,
      )}
      {...props}
    >
      {children}
      <ChevronRightIcon className="ml-auto size-4" />
    </MenubarPrimitive.SubTrigger>
  );
}

export function MenubarSubContent({ className, ...props }: ComponentProps<typeof MenubarPrimitive.SubContent>) {
  return (
    <MenubarPortal>
      <MenubarPrimitive.SubContent
        data-slot="menubar-sub-content"
        className={joinClassNames(
          floatingPanelLook,
          floatingEnter,
          floatingExit,
          'z-50 min-w-32 origin-(--radix-menubar-content-transform-origin) overflow-hidden rounded-none p-1 text-xs shadow-lg',
          className,
        )}
        {...props}
      />
    </MenubarPortal>
  );
}
