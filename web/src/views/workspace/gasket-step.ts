// In gasket mode the limits follow the gasket data: every gasket change writes them anew.
import { core, type Specification } from '../../core';

/**
 * The patch together with the limits that the gasket data give once it is merged over the
 * specification: one `setSpecification` call carries both.
 */
export function gasketStep(spec: Specification, patch: Partial<Specification>): Partial<Specification> {
  const merged = { ...spec, ...patch };
  const limits = core.gasketSpecLimits(
    merged.gasketNominalGap ?? null,
    merged.gasketMinCompressionPct ?? null,
    merged.gasketMaxCompressionPct ?? null,
    merged.gasketTolerance ?? null,
  );
  return { ...patch, lowerLimit: limits.lower, upperLimit: limits.upper };
}
