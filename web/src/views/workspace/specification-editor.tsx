// The objective of the chain: two limits, or the gasket data from which the limits follow.
import { useId, useRef, type ReactNode } from 'react';
import type { NumberOrNA, Specification } from '../../core';
import { useTranslate } from '../../model/use-translate';
import { joinClassNames, Label } from '../../ui';
import { NumericInput } from '../chain-table/numeric-input';
import { gasketStep } from './gasket-step';
import { useWidthAtLeast } from './use-width-at-least';

interface SpecificationEditorProps {
  spec: Specification;
  setSpecification(patch: Partial<Specification>): void;
  /** What stands to the right of the editor's first line, reached after that line. */
  beside?: ReactNode;
  /** The columns of the grid that the editor's lines and `beside` share. */
  className?: string;
}

type GasketField = 'gasketNominalGap' | 'gasketTolerance' | 'gasketMinCompressionPct' | 'gasketMaxCompressionPct';

const gasketFields: readonly [GasketField, string][] = [
  ['gasketNominalGap', 'objective.gasketNominal'],
  ['gasketTolerance', 'objective.gasketTolerance'],
  ['gasketMinCompressionPct', 'objective.gasketMinCompression'],
  ['gasketMaxCompressionPct', 'objective.gasketMaxCompression'],
];

export const headerInputLook = 'h-7 text-xs';

/**
 * A 12 px label above its input, 4 px between them. Stacked as blocks, not flexed: a browser lays
 * out a flexed field with its whole line on every keystroke, a block field alone.
 */
export function LabelledField({ id, label, children }: { id: string; label: string; children: ReactNode }) {
  return (
    <div className="min-w-0">
      {/* A long label wraps within its column rather than run into the next one. */}
      <Label htmlFor={id} className="mb-1 block min-w-0 text-xs leading-tight break-words">
        {label}
      </Label>
      {children}
    </div>
  );
}

/** A limit shows empty for "NA", and an empty or unreadable input stores "NA". */
function limitValue(limit: NumberOrNA): number | null {
  return typeof limit === 'number' ? limit : null;
}

/** Four gasket fields stand on one line from this width of the editor's first line (32rem). */
const gasketFourAcrossWidth = 512;

/**
 * The editor's lines in the grid of the strip, in reading order: its first line of fields, then
 * `beside` (what stands to the right of that line), then the rest of its fields and the gasket
 * mode checkbox below. The keyboard's order follows, since it is the order in the document.
 */
export function SpecificationEditor({ spec, setSpecification, beside, className }: SpecificationEditorProps) {
  const t = useTranslate();
  const idBase = useId();
  const gasketMode = spec.objectiveType === 'gasket-compression';
  const field = (name: string) => `${idBase}-${name}`;
  const firstLine = useRef<HTMLDivElement>(null);
  const fourAcross = useWidthAtLeast(firstLine, gasketFourAcrossWidth);

  const fields = gasketMode
    ? gasketFields.map(([name, labelKey]) => (
        <LabelledField key={name} id={field(name)} label={t(labelKey)}>
          <NumericInput
            id={field(name)}
            unreadableAt={{ field: name }}
            className={headerInputLook}
            allowNegative={false}
            value={spec[name] ?? null}
            onChange={(value) => setSpecification(gasketStep(spec, { [name]: value }))}
          />
        </LabelledField>
      ))
    : (['lowerLimit', 'upperLimit'] as const).map((name) => (
        <LabelledField key={name} id={field(name)} label={t(`objective.${name}`)}>
          <NumericInput
            id={field(name)}
            unreadableAt={{ field: name }}
            className={headerInputLook}
            placeholder="NA"
            value={limitValue(spec[name])}
            onChange={(value) => setSpecification({ [name]: value ?? 'NA' })}
          />
        </LabelledField>
      ));
  // Two fields to a line, four where the gasket labels have room.
  const perLine = gasketMode && fourAcross ? 4 : 2;
  // Fields at the foot of their line: when a label wraps in a narrow pane, the inputs of the line
  // still line up.
  const lineLook = joinClassNames('grid items-end gap-3', perLine === 4 ? 'grid-cols-4' : 'grid-cols-2');

  return (
    <div data-slot="specification-editor" className={joinClassNames('grid min-w-0', className)}>
      <div ref={firstLine} className={lineLook}>
        {fields.slice(0, perLine)}
      </div>
      {beside}
      {fields.length > perLine && <div className={joinClassNames('col-start-1 mt-3', lineLook)}>{fields.slice(perLine)}</div>}
      <label className="col-start-1 mt-2 flex w-fit items-center gap-2 text-xs select-none">
        <input
          type="checkbox"
          className="size-3.5 accent-primary"
          checked={gasketMode}
          onChange={(event) =>
            setSpecification(
              event.target.checked
                ? gasketStep(spec, { objectiveType: 'gasket-compression' })
                : { objectiveType: 'limits' },
            )
          }
        />
        {t('objective.useGasketMode')}
      </label>
    </div>
  );
}
