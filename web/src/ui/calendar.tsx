import { ChevronDownIcon, ChevronLeftIcon, ChevronRightIcon } from 'lucide-react';
import type { ComponentProps } from 'react';
import { DayPicker, getDefaultClassNames, type ChevronProps } from 'react-day-picker';
import { buttonStyleTable, type ButtonVariant } from './button';
import { CalendarDayCell } from './calendar-day-cell';
import { joinClassNames } from './join-class-names';

export type CalendarProps = ComponentProps<typeof DayPicker> & {
  /** Look of the previous and next buttons. */
  buttonVariant?: ButtonVariant;
};

function CalendarChevron({ className, orientation, ...props }: ChevronProps) {
  const Icon = orientation === 'left' ? ChevronLeftIcon : orientation === 'right' ? ChevronRightIcon : ChevronDownIcon;
  return <Icon className={joinClassNames('size-4', className)} {...props} />;
}

/** A month calendar; day cells 1.75rem square, months side by side from the medium breakpoint. */
export function Calendar({
  className,
  classNames,
  showOutsideDays = true,
  captionLayout = 'label',
  buttonVariant = 'ghost',
  locale,
  formatters,
  components,
  ...props
}: CalendarProps) {
  const defaults = getDefaultClassNames();
  const navButton = joinClassNames(
    buttonStyleTable({ variant: buttonVariant, size: 'icon' }),
    'size-(--cell-size) p-0 select-none aria-disabled:opacity-50',
  );
  return (
    <DayPicker
      data-slot="calendar"
      showOutsideDays={showOutsideDays}
      captionLayout={captionLayout}
      locale={locale}
      className={joinClassNames(
        'group/calendar bg-background p-2 text-xs [--cell-size:1.75rem] in-data-[slot=popover-content]:bg-transparent',
        // The previous and next chevrons point the other way in right-to-left text.
        String.raw`rtl:**:[.rdp-button\_next>svg]:rotate-180 rtl:**:[.rdp-button\_previous>svg]:rotate-180`,
        className,
      )}
      formatters={{
        formatMonthDropdown: (date) => date.toLocaleString(locale?.code, { month: 'short' }),
        ...formatters,
      }}
      classNames={{
        root: joinClassNames('w-fit', defaults.root),
        months: joinClassNames('relative flex flex-col gap-4 md:flex-row', defaults.months),
        month: joinClassNames('flex w-full flex-col gap-4', defaults.month),
        nav: joinClassNames('absolute inset-x-0 top-0 flex w-full items-center justify-between gap-1', defaults.nav),
        button_previous: joinClassNames(navButton, defaults.button_previous),
        button_next: joinClassNames(navButton, defaults.button_next),
        month_caption: joinClassNames(
          'flex h-(--cell-size) w-full items-center justify-center px-(--cell-size)',
          defaults.month_caption,
        ),
        dropdowns: joinClassNames(
          'flex h-(--cell-size) w-full items-center justify-center gap-1.5 text-xs font-medium',
          defaults.dropdowns,
        ),
        dropdown_root: joinClassNames(
          'relative rounded-none border border-input has-focus:border-ring has-focus:ring-1 has-focus:ring-ring/50',
          defaults.dropdown_root,
        ),
        dropdown: joinClassNames('absolute inset-0 bg-popover opacity-0', defaults.dropdown),
        caption_label: joinClassNames(
          'font-medium select-none',
          captionLayout === 'label'
            ? 'text-xs'
            : 'flex h-7 items-center gap-1 rounded-none pr-1 pl-2 text-xs [&>svg]:size-3.5 [&>svg]:text-muted-foreground',
          defaults.caption_label,
        ),
        month_grid: 'w-full border-collapse',
        weekdays: joinClassNames('flex', defaults.weekdays),
        weekday: joinClassNames(
          'flex-1 rounded-none text-[0.8rem] font-normal text-muted-foreground select-none',
          defaults.weekday,
        ),
        week: joinClassNames('mt-2 flex w-full', defaults.week),
        week_number_header: joinClassNames('w-(--cell-size) select-none', defaults.week_number_header),
        week_number: joinClassNames('text-[0.8rem] text-muted-foreground select-none', defaults.week_number),
        day: joinClassNames(
          'group/day relative aspect-square h-full w-full p-0 text-center select-none',
          defaults.day,
        ),
        range_start: joinClassNames('bg-muted', defaults.range_start),
        range_middle: joinClassNames('rounded-none', defaults.range_middle),
        range_end: joinClassNames('bg-muted', defaults.range_end),
        today: joinClassNames('bg-muted text-foreground data-[selected=true]:rounded-none', defaults.today),
        outside: joinClassNames('text-muted-foreground aria-selected:text-muted-foreground', defaults.outside),
        disabled: joinClassNames('text-muted-foreground opacity-50', defaults.disabled),
        hidden: joinClassNames('invisible', defaults.hidden),
        ...classNames,
      }}
      components={{
        Chevron: CalendarChevron,
        DayButton: CalendarDayCell,
        ...components,
      }}
      {...props}
    />
  );
}
