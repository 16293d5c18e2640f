// Two square buttons choosing between a linear dimension and a shaft-and-hole pair.
import { memo } from 'react';
import { useTranslate } from '../../model/use-translate';
import { Button, joinClassNames } from '../../ui';
import { Hint } from '../hint';
import { LinearTypeIcon, ShaftHoleTypeIcon } from './icons';
import type { ItemType } from './type-change';

interface DimensionTypeToggleProps {
  value: ItemType;
  /** Called on every click, also for the type already chosen. */
  onChange(value: ItemType): void;
  className?: string;
}

const choices = [
  { type: 'linear', labelKey: 'chain.typeLinear', Icon: LinearTypeIcon },
  { type: 'shaft-hole', labelKey: 'chain.typeShaftHole', Icon: ShaftHoleTypeIcon },
] as const;

export const DimensionTypeToggle = memo(function DimensionTypeToggle({ value, onChange, className }: DimensionTypeToggleProps) {
  const t = useTranslate();
  return (
    <div
      role="group"
      aria-label={t('chain.typeGroup')}
      className={joinClassNames('inline-flex h-7 w-fit rounded-none border border-border', className)}
    >
      {choices.map(({ type, labelKey, Icon }) => {
        const pressed = value === type;
        return (
          <Hint key={type} text={t(labelKey)}>
            <Button
              type="button"
              variant="ghost"
              aria-label={t(labelKey)}
              aria-pressed={pressed}
              onClick={() => onChange(type)}
              className={joinClassNames(
                'size-[26px] p-0 shadow-none',
                type === 'shaft-hole' && 'border-l-border',
                pressed && 'bg-primary/15 text-primary hover:bg-primary/20 hover:text-primary dark:hover:bg-primary/20',
              )}
            >
              <Icon />
            </Button>
          </Hint>
        );
      })}
    </div>
  );
});
