// One button showing whether a linear row adds (+1) or subtracts (−1); a click flips it.
import { memo } from 'react';
import { useTranslate } from '../../model/use-translate';
import { Button, joinClassNames } from '../../ui';
import { Hint } from '../hint';
import { DirectionNegativeIcon, DirectionPositiveIcon } from './icons';

interface DirectionToggleProps {
  value: number | null;
  onChange(value: 1 | -1): void;
  className?: string;
}

export const DirectionToggle = memo(function DirectionToggle({ value, onChange, className }: DirectionToggleProps) {
  const t = useTranslate();
  // A missing direction counts as +1, and so does 0.
  const positive = value === null || !(value < 0);
  return (
    <Hint text={t(positive ? 'chain.directionPositive' : 'chain.directionNegative')}>
      <Button
        type="button"
        variant="ghost"
        size="icon-xs"
        aria-label={t(positive ? 'chain.directionPositiveToggle' : 'chain.directionNegativeToggle')}
        onClick={() => onChange(positive ? -1 : 1)}
        className={joinClassNames('shadow-none', className)}
      >
        {positive ? <DirectionPositiveIcon /> : <DirectionNegativeIcon />}
      </Button>
    </Hint>
  );
});
