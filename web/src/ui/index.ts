// The UI kit: compact, square components styled through the theme's colour tokens.
export { joinClassNames, type ClassValue } from './join-class-names';
export { setPanelShown, type CollapsiblePanel, type PanelGroup } from './collapsible-panel';
export { Button, buttonStyleTable, type ButtonProps, type ButtonSize, type ButtonVariant } from './button';
export { Calendar, type CalendarProps } from './calendar';
export { CalendarDayCell } from './calendar-day-cell';
export {
  Dialog,
  DialogClose,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogOverlay,
  DialogPortal,
  DialogTitle,
  DialogTrigger,
} from './dialog';
export {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuRadioGroup,
  DropdownMenuRadioItem,
  DropdownMenuTrigger,
} from './dropdown-menu';
export { Input } from './input';
export { Label } from './label';
export {
  Menubar,
  MenubarContent,
  MenubarItem,
  MenubarMenu,
  MenubarPortal,
  MenubarSeparator,
  MenubarShortcut,
  MenubarSub,
  MenubarSubContent,
  MenubarSubTrigger,
  MenubarTrigger,
} from './menubar';
export { Popover, PopoverContent, PopoverTrigger } from './popover';
export { ScrollArea, ScrollAreaScrollbar } from './scroll-area';
export {
  Select,
  SelectContent,
  SelectItem,
  SelectScrollDownButton,
  SelectScrollUpButton,
  SelectTrigger,
  SelectValue,
} from './select';
export { Separator } from './separator';
export { Textarea } from './textarea';
export { Tooltip, TooltipContent, TooltipProvider, TooltipTrigger } from './tooltip';
export { wrappingText } from './wrapping-text';
