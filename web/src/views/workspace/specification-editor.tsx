// The objective of the chain: two limits, or the gasket data from which the limits follow.
import { useId, type ReactNode } from 'react';
import type { NumberOrNA, Specification } from '../../core';
import { useTranslate } from '../../model/use-translate';
import { Label } from '../../ui';
import { NumericInput } from '../chain-table/numeric-input';
import { gasketStep } from './gasket-step';

export interface SpecificationEditorProps {
  spec: Specification;
  setSpecification(patch: Partial<Specification>): void;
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

export function SpecificationEditor({ spec, setSpecification }: SpecificationEditorProps) {
  const t = useTranslate();
  const idBase = useId();
  const gasketMode = spec.objectiveType === 'gasket-compression';
  const field = (name: string) => `${idBase}-${name}`;

  return (
    <div data-slot="specification-editor" className="@container flex min-w-0 flex-col gap-2">
      {gasketMode ? (
        // Fields at the foot of their line: when a label wraps in a narrow pane, the inputs of
        // the line still line up. Four to a line only where the labels have room.
        <div className="grid grid-cols-2 items-end gap-3 @lg:grid-cols-4">
          {gasketFields.map(([name, labelKey]) => (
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
          ))}
        </div>
      ) : (
        <div className="grid grid-cols-2 items-end gap-3">
          {(['lowerLimit', 'upperLimit'] as const).map((name) => (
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
          ))}
        </div>
      )}
      <label className="flex w-fit items-center gap-2 text-xs select-none">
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
