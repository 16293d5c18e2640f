export interface SummaryValueRowProps {
  label: string;
  hint?: string;
  value: string;
}

/**
 * One figure: the label (and its hint) at the left, the value in monospace at the right. A value
 * too long to stand beside its label goes to a line of its own, wrapping where it must.
 */
export function SummaryValueRow({ label, hint, value }: SummaryValueRowProps) {
  return (
    <div data-slot="summary-value-row" className="flex flex-wrap items-baseline justify-between gap-x-2">
      {/* The label wraps first; the value leaves its side only when even a narrow label does not fit. */}
      <span className="min-w-24 flex-[1_1_0%] text-muted-foreground">
        <span data-part="label">{label}</span>
        {hint !== undefined && (
          <span data-part="hint" className="ml-1 text-[10px] font-normal text-muted-foreground/80">
            {hint}
          </span>
        )}
      </span>
      <span data-part="value" className="ml-auto min-w-0 text-right font-mono font-medium [overflow-wrap:anywhere]">
        {value}
      </span>
    </div>
  );
}
