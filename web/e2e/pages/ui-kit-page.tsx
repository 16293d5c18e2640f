// Test page: every kit component on one sheet. `?open=` names the floating parts to show open
// (dialog, menubar, dropdown, select, popover, tooltip); the browser tests read slots and colours.
import { Profiler } from 'react';
import { createRoot } from 'react-dom/client';
import { zhCN } from 'react-day-picker/locale';
import '../../src/ui/theme.css';
import {
  Button,
  Calendar,
  Dialog,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
  DialogTrigger,
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuRadioGroup,
  DropdownMenuRadioItem,
  DropdownMenuTrigger,
  Input,
  Label,
  Menubar,
  MenubarContent,
  MenubarItem,
  MenubarMenu,
  MenubarSeparator,
  MenubarShortcut,
  MenubarSub,
  MenubarSubContent,
  MenubarSubTrigger,
  MenubarTrigger,
  Popover,
  PopoverContent,
  PopoverTrigger,
  ScrollArea,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
  Separator,
  Textarea,
  Tooltip,
  TooltipContent,
  TooltipProvider,
  TooltipTrigger,
  type ButtonSize,
  type ButtonVariant,
} from '../../src/ui';

const open = new Set((new URLSearchParams(location.search).get('open') ?? '').split(',').filter(Boolean));
const variants: ButtonVariant[] = ['default', 'outline', 'secondary', 'ghost', 'destructive', 'link'];
const sizes: ButtonSize[] = ['default', 'xs', 'sm', 'lg'];
const fixedDay = new Date(2026, 5, 26);

function Sheet() {
  return (
    <TooltipProvider>
      <main className="flex flex-col gap-4 p-4">
        <section className="flex flex-wrap items-center gap-2" data-test="buttons">
          {variants.map((variant) => (
            <Button key={variant} variant={variant}>
              {variant}
            </Button>
          ))}
          {sizes.map((size) => (
            <Button key={size} size={size} variant="outline">
              size {size}
            </Button>
          ))}
          <Button size="icon-sm" variant="ghost" aria-label="icon">
            ?
          </Button>
          <Button disabled>disabled</Button>
        </section>
        <section className="flex max-w-xl flex-col gap-2" data-test="fields">
          <Label htmlFor="name">项目名称 Project name</Label>
          <Input id="name" placeholder="未命名项目" defaultValue="Gearbox 齿轮箱" />
          <Textarea defaultValue="备注 Notes" />
          <Select defaultValue="zh-CN" open={open.has('select') || undefined}>
            <SelectTrigger size="sm">
              <SelectValue />
            </SelectTrigger>
            <SelectContent position={open.has('select') ? 'popper' : 'item-aligned'}>
              <SelectItem value="en-US">English</SelectItem>
              <SelectItem value="zh-CN">中文</SelectItem>
            </SelectContent>
          </Select>
        </section>
        <Separator />
        <section className="flex items-start gap-4">
          <ScrollArea type="always" className="h-24 w-48 border">
            <p className="p-2" data-test="zh-text">
              公差链计算器：尺寸链、封闭环与统计公差。
            </p>
            {Array.from({ length: 12 }, (_, i) => (
              <p key={i} className="px-2">
                Line {i + 1}
              </p>
            ))}
          </ScrollArea>
          <Separator orientation="vertical" />
          <Calendar mode="single" selected={fixedDay} defaultMonth={fixedDay} locale={zhCN} />
        </section>
        <section className="flex items-center gap-4">
          <Menubar defaultValue={open.has('menubar') ? 'file' : undefined}>
            <MenubarMenu value="file">
              <MenubarTrigger>File</MenubarTrigger>
              <MenubarContent>
                <MenubarItem>
                  Open… <MenubarShortcut>Ctrl+O</MenubarShortcut>
                </MenubarItem>
                <MenubarSeparator />
                <MenubarItem variant="destructive">Delete</MenubarItem>
                <MenubarSub>
                  <MenubarSubTrigger>Language</MenubarSubTrigger>
                  <MenubarSubContent>
                    <MenubarItem>English</MenubarItem>
                    <MenubarItem>中文</MenubarItem>
                  </MenubarSubContent>
                </MenubarSub>
              </MenubarContent>
            </MenubarMenu>
          </Menubar>
          <DropdownMenu open={open.has('dropdown') || undefined} modal={false}>
            <DropdownMenuTrigger asChild>
              <Button variant="outline">Units</Button>
            </DropdownMenuTrigger>
            <DropdownMenuContent>
              <DropdownMenuRadioGroup value="mm">
                <DropdownMenuRadioItem value="mm">mm</DropdownMenuRadioItem>
                <DropdownMenuRadioItem value="in" inset>
                  in
                </DropdownMenuRadioItem>
              </DropdownMenuRadioGroup>
            </DropdownMenuContent>
          </DropdownMenu>
          <Popover open={open.has('popover') || undefined}>
            <PopoverTrigger asChild>
              <Button variant="secondary">Popover</Button>
            </PopoverTrigger>
            <PopoverContent>弹出内容 Popover content</PopoverContent>
          </Popover>
          <Tooltip open={open.has('tooltip') || undefined}>
            <TooltipTrigger asChild>
              <Button variant="ghost">Tooltip</Button>
            </TooltipTrigger>
            <TooltipContent>切换左侧栏</TooltipContent>
          </Tooltip>
          <Dialog open={open.has('dialog') || undefined}>
            <DialogTrigger asChild>
              <Button>Dialog</Button>
            </DialogTrigger>
            <DialogContent>
              <DialogHeader>
                <DialogTitle>新建项目 New Project</DialogTitle>
                <DialogDescription>Name the project.</DialogDescription>
              </DialogHeader>
              <DialogFooter>
                <Button variant="outline" size="sm">
                  Cancel
                </Button>
                <Button size="sm">OK</Button>
              </DialogFooter>
            </DialogContent>
          </Dialog>
        </section>
      </main>
    </TooltipProvider>
  );
}

const renders = { count: 0 };
declare global {
  interface Window {
    kitRenders?: typeof renders;
  }
}
window.kitRenders = renders;

createRoot(document.getElementById('root')!).render(
  <Profiler id="sheet" onRender={() => (renders.count += 1)}>
    <Sheet />
  </Profiler>,
);
document.body.dataset.ready = 'true';
