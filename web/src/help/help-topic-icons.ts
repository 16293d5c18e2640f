import { BookOpen, Calculator, ChartColumn, CircleDot, Layers, type LucideIcon } from 'lucide-react';

/** The list icon of each topic. */
export const helpTopicIcons: Readonly<Record<string, LucideIcon>> = Object.freeze({
  'user-guide': BookOpen,
  'linear-dimensions': Layers,
  'shaft-hole': CircleDot,
  statistics: ChartColumn,
  'gasket-tim': Calculator,
});
