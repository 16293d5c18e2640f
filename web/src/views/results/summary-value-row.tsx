export interface SummaryValueRowProps {
  label: string;
  hint?: string;
  value: string;
}

/** One figure: the label (and its hint) at the left, the value in monospace at the right. */
export function SummaryValueRow({ label, hint, value }: SummaryValueRowProps) {
  return (
    <div data-slot="summary-value-row" className="flex items-baseline justify-between gap-2">
      <span className="min-w-0 text-muted-foreground">
        <span data-part="label">{label}</span>
        {hint !== undefined && (
          <span data-part="hint" className="ml-1 text-[10px] font-normal text-muted-foreground/80">
            {hint}
          </span>
        )}
      </span>
      <span data-part="value" className="shrink-0 font-mono font-medium">
        {value}
      </span>
    </div>
  );
}
