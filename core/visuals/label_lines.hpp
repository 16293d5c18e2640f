#pragma once

// Texts of a drawing laid side by side on lines: where a label fits without overprinting the
// labels already placed or leaving the room of its lines. Units are the caller's (drawing units
// or pixels).

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace quorvel {

/// A text's horizontal extent.
struct TextSpan {
  double left;
  double right;

  double width() const { return right - left; }
  /// The same width with its middle at `x`.
  static TextSpan centredOn(double x, double width) { return {x - width / 2, x + width / 2}; }
};

/// Lines of labels within [low, high]; two labels on a line keep `gap` apart.
class LabelLines {
 public:
  LabelLines(double low, double high, double gap);

  /// Inside the room and clear of every label on the line.
  bool isFree(std::size_t line, TextSpan span) const;
  void take(std::size_t line, TextSpan span);

  /// The span moved as little as it must to lie inside the room, off its edge by the gap where
  /// it has to move; a span wider than the room starts at its left edge.
  TextSpan inside(TextSpan span) const;

  /// The first line from `firstLine` on where `inside(span)` is free, taken there.
  struct Placed {
    TextSpan span;
    std::size_t line;
  };
  Placed placeOnFirstFreeLine(TextSpan span, std::size_t firstLine = 0);

  /// On one line: the first of the spans that is free, else the free position nearest the
  /// first; nothing when no position of the line is free. Not taken.
  std::optional<TextSpan> freeOnLine(std::size_t line,
                                     const std::vector<TextSpan>& preferred) const;

  /// How many lines hold a label, counting the empty ones below the last.
  std::size_t lineCount() const { return lines_.size(); }

 private:
  double low_;
  double high_;
  double gap_;
  std::vector<std::map<double, double>> lines_;  // left → right of each label, per line
};

}  // namespace quorvel
