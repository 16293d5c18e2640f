// The alignment of a shaft in its hole, chosen from a small menu of three.
import { memo } from 'react';
import type { ShaftHoleAlign } from '../../core';
import { useTranslate } from '../../model/use-translate';
import {
  Button,
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuRadioGroup,
  DropdownMenuRadioItem,
  DropdownMenuTrigger,
  Tooltip,
  TooltipContent,
  TooltipTrigger,
} from '../../ui';
import { ShaftHoleAlignIcon } from './icons';

/** The choices in menu order. */
const alignOptions: readonly ShaftHoleAlign[] = ['center', 'left', 'right'];

const alignTextKeys: Record<ShaftHoleAlign, string> = {
  center: 'chain.alignCenter',
  left: 'chain.alignLeft',
  right: 'chain.alignRight',
};

interface ShaftHoleAlignMenuProps {
  align: ShaftHoleAlign;
  onChange(align: ShaftHoleAlign): void;
}

function isAlign(value: string): value is ShaftHoleAlign {
  return (alignOptions as readonly string[]).includes(value);
}

export const ShaftHoleAlignMenu = memo(function ShaftHoleAlignMenu({ align, onChange }: ShaftHoleAlignMenuProps) {
  const t = useTranslate();
  // Anything that is not one of the choices shows as the first one.
  const current = isAlign(align) ? align : alignOptions[0]!;
  const currentText = t(alignTextKeys[current]);
  return (
    <DropdownMenu>
      <Tooltip>
        <TooltipTrigger asChild>
          <DropdownMenuTrigger asChild>
            <Button
              type="button"
              variant="ghost"
              size="icon-xs"
              aria-label={t('chain.alignMenuAria', { label: currentText })}
              className="focus-visible:ring-0"
            >
              <ShaftHoleAlignIcon align={current} size={20} />
            </Button>
          </DropdownMenuTrigger>
        </TooltipTrigger>
        <TooltipContent>{currentText}</TooltipContent>
      </Tooltip>
      <DropdownMenuContent align="end" className="w-auto min-w-0">
        <DropdownMenuRadioGroup value={align} onValueChange={(value) => isAlign(value) && onChange(value)}>
          {alignOptions.map((option) => (
            <DropdownMenuRadioItem key={option} value={option} className="gap-2 whitespace-nowrap">
              <ShaftHoleAlignIcon align={option} size={16} />
              {t(alignTextKeys[option])}
            </DropdownMenuRadioItem>
          ))}
        </DropdownMenuRadioGroup>
      </DropdownMenuContent>
    </DropdownMenu>
  );
});
