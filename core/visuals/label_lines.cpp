#include "visuals/label_lines.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quorvel {

LabelLines::LabelLines(double low, double high, double gap) : low_(low), high_(high), gap_(gap) {}

bool LabelLines::isFree(std::size_t line, TextSpan span) const {
  if (span.left < low_ || span.right > high_) return false;
  if (line >= lines_.size()) return true;
  const std::map<double, double>& taken = lines_[line];
  // Labels on a line never overlap, so only the neighbours on either side can reach the span.
  auto after = taken.lower_bound(span.left);
  if (after != taken.end() && after->first < span.right + gap_) return false;
  if (after == taken.begin()) return true;
  return std::prev(after)->second + gap_ <= span.left;
}

void LabelLines::take(std::size_t line, TextSpan span) {
  if (line >= lines_.size()) lines_.resize(line + 1);
  lines_[line].emplace(span.left, span.right);
}

TextSpan LabelLines::inside(TextSpan span) const {
  if (span.left >= low_ && span.right <= high_) return span;
  // A span that must move stands off the edge by the gap, room allowing.
  const double width = span.width();
  const double margin = std::clamp((high_ - low_ - width) / 2, 0.0, gap_);
  const double left = std::max(low_ + margin, std::min(span.left, high_ - margin - width));
  return {left, left + width};
}

LabelLines::Placed LabelLines::placeOnFirstFreeLine(TextSpan span, std::size_t firstLine) {
  const TextSpan placed = inside(span);
  std::size_t line = firstLine;
  while (line < lines_.size() && !isFree(line, placed)) ++line;
  take(line, placed);
  return {placed, line};
}

std::optional<TextSpan> LabelLines::freeOnLine(std::size_t line,
                                               const std::vector<TextSpan>& preferred) const {
  for (const TextSpan& span : preferred) {
    if (isFree(line, span)) return span;
  }
  if (preferred.empty()) return std::nullopt;
  const TextSpan wanted = preferred.front();
  const double width = wanted.width();
  // The gaps between the labels of the line, and the free span in each nearest the wanted one.
  std::vector<std::pair<double, double>> gaps;
  double from = low_;
  if (line < lines_.size()) {
    for (const auto& [left, right] : lines_[line]) {
      gaps.emplace_back(from, left - gap_);
      from = std::max(from, right + gap_);
    }
  }
  gaps.emplace_back(from, high_);
  std::optional<TextSpan> best;
  for (const auto& [start, end] : gaps) {
    if (end - start < width) continue;
    const double left = std::clamp(wanted.left, start, end - width);
    if (!best || std::fabs(left - wanted.left) < std::fabs(best->left - wanted.left)) {
      best = TextSpan{left, left + width};
    }
  }
  return best;
}

}  // namespace quorvel
