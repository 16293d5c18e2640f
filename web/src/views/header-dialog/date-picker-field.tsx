// A date as a button that opens a month calendar, with an optional Today button beside it.
import { enUS, zhCN } from 'date-fns/locale';
import { CalendarIcon } from 'lucide-react';
import { useState } from 'react';
import type { LocaleId } from '../../core';
import { Button, Calendar, joinClassNames, Popover, PopoverContent, PopoverTrigger } from '../../ui';
import { formatIsoDate, parseIsoDate, todayIsoDate } from './iso-date';

interface DatePickerFieldProps {
  id?: string;
  /** "yyyy-MM-dd" or the empty text. */
  value: string;
  onChange(value: string): void;
  placeholder?: string;
  locale?: LocaleId;
  todayLabel?: string;
  className?: string;
  showToday?: boolean;
}

export function DatePickerField({
  id,
  value,
  onChange,
  placeholder = 'Select date',
  locale = 'en-US',
  todayLabel = 'Today',
  className,
  showToday = false,
}: DatePickerFieldProps) {
  const [open, setOpen] = useState(false);
  const selected = parseIsoDate(value);
  return (
    <div className={joinClassNames('flex min-w-0 items-center gap-1.5', className)}>
      <Popover open={open} onOpenChange={setOpen} modal>
        <PopoverTrigger asChild>
          <Button
            id={id}
            type="button"
            variant="outline"
            className={joinClassNames(
              'h-8 min-w-0 flex-1 justify-start gap-2 px-2.5 text-xs font-normal',
              value === '' && 'text-muted-foreground',
            )}
          >
            <CalendarIcon className="size-3.5" />
            <span className="truncate">{selected ? formatIsoDate(selected) : placeholder}</span>
          </Button>
        </PopoverTrigger>
        <PopoverContent align="start" className="w-auto p-0">
          <Calendar
            mode="single"
            locale={locale === 'en-US' ? enUS : zhCN}
            selected={selected}
            // Choosing the selected day again clears it.
            onSelect={(day: Date | undefined) => onChange(day ? formatIsoDate(day) : '')}
          />
        </PopoverContent>
      </Popover>
      {showToday && (
        <Button
          type="button"
          variant="outline"
          size="sm"
          className="h-8 px-2.5 text-xs"
          onClick={() => onChange(todayIsoDate())}
        >
          {todayLabel}
        </Button>
      )}
    </div>
  );
}
