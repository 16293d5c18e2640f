#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Numbers as the page's JavaScript engine writes them, so that text made by the core and text
// made by the page agree to the character.

// String(x): the shortest text that reads back to the same double.
std::string jsNumberText(double x);
// The same appended to a text, for writers that put out many numbers.
void appendJsNumberText(std::string& out, double x);

// x.toFixed(digits) for digits 0 to 100: rounds the exact binary value to the nearest, a tie away
// from zero; a negative value that rounds to zero keeps its minus sign; |x| >= 1e21 gives
// jsNumberText(x).
std::string jsFixedText(double x, int digits);

// The number a whole text spells in decimal notation (optional sign, digits with an optional
// fraction, ".5" and "5." included, optional exponent), as Number(text) reads it; nothing for any
// other text. The text is taken as it is: trim it first where blanks are allowed.
std::optional<double> readDecimalText(std::string_view text);

}  // namespace quorvel
