// The text of a number field and the number it stands for.

// A decimal literal: either the integer or the fraction digits may be missing, not both.
const decimalLiteral = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?$/;
// Unsigned integers in base 16, 8 and 2, prefix letters in either case.
const prefixedInteger = /^0(?:[xX][0-9a-fA-F]+|[oO][0-7]+|[bB][01]+)$/;

/**
 * The number a field's text reads as, or null for an empty or unreadable text. Commas, digit
 * separators, "Infinity" and literals too large for a double are unreadable.
 */
export function textToNumber(text: string): number | null {
  const trimmed = text.trim();
  if (trimmed === '') return null;
  if (!decimalLiteral.test(trimmed) && !prefixedInteger.test(trimmed)) return null;
  const value = Number(trimmed);
  return Number.isFinite(value) ? value : null;
}

/**
 * The canonical text of a number: the shortest decimal that reads back as the same double, in
 * exponent form below 1e-6 and from 1e21 on; empty for null and anything that is not a finite
 * number (a hand-made file may hold one).
 */
export function numberToText(value: number | null | undefined): string {
  // String() of a finite number is exactly that text, and gives "0" for negative zero.
  return typeof value === 'number' && Number.isFinite(value) ? String(value) : '';
}

/**
 * The text without the minus signs that lead it: what a field that takes no negatives keeps.
 * A minus further on (the sign of an exponent, as in "1e-3") stays.
 */
export function withoutLeadingMinus(text: string): string {
  return text.replace(/^(\s*)-+/, '$1');
}
