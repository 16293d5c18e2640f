import { clsx, type ClassValue } from 'clsx';
import { twMerge } from 'tailwind-merge';

export type { ClassValue };

/**
 * Joins class inputs (texts, lists, records of class name → condition) into one class text.
 * Of two utility classes that set the same property the later one wins, so a caller's
 * `className`, passed last, overrides a kit default.
 */
export function joinClassNames(...inputs: ClassValue[]): string {
  return twMerge(clsx(inputs));
}
