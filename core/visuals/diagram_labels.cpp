#include "visuals/diagram_labels.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "visuals/label_lines.hpp"
#include "visuals/text_metrics.hpp"

namespace quorvel {
namespace {

constexpr double kDiagramTextSize = 8;
constexpr double kPairLabelDistance = 4;  // from the glyph's edge
constexpr double kTickTextDistance = 3;   // from the tick, beside it
constexpr double kSubLabelShift = 3;      // the sum's sub-label after its label
constexpr double kOutlineReach = 0.5;     // half a block outline's stroke

double monoWidth(const std::string& text, double fontSize) {
  return textAdvance(text, DrawingFont::Monospace, fontSize);
}

// The size at which a text `widthAtOne` wide at size 1, plus `fixed` units, fits into `room`:
// the given size when it fits, else smaller, rounded down to a hundredth.
double fittedSize(double size, double widthAtOne, double fixed, double room) {
  if (widthAtOne * size + fixed <= room || widthAtOne <= 0) return size;
  return std::floor((room - fixed) / widthAtOne * 100) / 100;
}

double fittedSize(const std::string& text, double size, double room) {
  return fittedSize(size, monoWidth(text, 1), 0, room);
}

double middleOf(TextSpan span) {
  return (span.left + span.right) / 2;
}

// The x a centred text is written at: its own when it did not move, so that a text that stays
// is written exactly as before.
double centreOf(TextSpan placed, TextSpan wanted, double wantedX) {
  return placed.left == wanted.left ? wantedX : middleOf(placed);
}

SegmentLabel pairLabel(const DiagramSegment& segment, double low, double high, double width,
                       LabelLines& lines) {
  std::string text = fitSegmentLabel(segment);
  const double size = fittedSize(text, kPairLabelSize, width);
  const double w = monoWidth(text, size);
  const TextSpan after{high + kPairLabelDistance, high + kPairLabelDistance + w};
  const TextSpan before{low - kPairLabelDistance - w, low - kPairLabelDistance};
  if (lines.isFree(0, after)) {
    lines.take(0, after);
    return {{std::move(text), after.left, "start", size}, 0};
  }
  if (lines.isFree(0, before)) {
    lines.take(0, before);
    return {{std::move(text), before.right, "end", size}, 0};
  }
  // Wider than the room on either side of the glyph: under it, ending with it, clear of the
  // centre lines in the middle of a wide hole.
  const LabelLines::Placed placed = lines.placeOnFirstFreeLine({high - w, high}, 1);
  return {{std::move(text), placed.span.right, "end", size}, placed.line};
}

// A block's label stands in the block where it overprints no other label and reaches over no
// other block (whose fill would cover it); else centred under the row on a further line.
SegmentLabel blockLabel(const DiagramSegment& segment, TextSpan block, double width,
                        const LabelLines& blocks, LabelLines& lines) {
  std::string text = signedSegmentLabel(segment);
  const double size = fittedSize(text, kBlockLabelSize, width);
  const double centre = block.left + block.width() / 2;  // as the block's text is centred
  const TextSpan wanted = TextSpan::centredOn(centre, monoWidth(text, size));
  const TextSpan onBlock = lines.inside(wanted);
  // Clear of the other blocks' outlines too, which half their stroke reaches beyond them.
  const auto clearOfBlocks = [&](TextSpan overhang) {
    return overhang.width() <= 0 || blocks.isFree(0, overhang);
  };
  if (lines.isFree(0, onBlock) &&
      clearOfBlocks({onBlock.left - kOutlineReach, std::min(block.left, onBlock.right)}) &&
      clearOfBlocks({std::max(block.right, onBlock.left), onBlock.right + kOutlineReach})) {
    lines.take(0, onBlock);
    return {{std::move(text), centreOf(onBlock, wanted, centre), "middle", size}, 0};
  }
  const LabelLines::Placed placed = lines.placeOnFirstFreeLine(wanted, 1);
  return {{std::move(text), centreOf(placed.span, wanted, centre), "middle", size}, placed.line};
}

// The sum's label and its sub-label after it, as the drawing writes them.
double sumLabelWidth(const std::string& label, const std::string& subLabel, double size) {
  const double shift = subLabel.empty() ? 0 : kSubLabelShift;
  return monoWidth(label, size) + shift + monoWidth(subLabel, size);
}

// A limit's text beside its tick, on the side given (-1 left, +1 right).
PlacedText besideTick(const TickText& tick, double size, int side) {
  return side < 0 ? PlacedText{tick.text, tick.tickX - kTickTextDistance, "end", size}
                  : PlacedText{tick.text, tick.tickX + kTickTextDistance, "start", size};
}

}  // namespace

RowLabels placeRowLabels(const DiagramRow& row, const std::vector<std::pair<double, double>>& spans,
                         double width) {
  RowLabels out;
  out.segments.reserve(row.segments.size());
  const auto blockOf = [&](std::size_t i) {
    return TextSpan{std::min(spans[i].first, spans[i].second),
                    std::max(spans[i].first, spans[i].second)};
  };
  // The row's blocks, which its labels must not reach over: they touch but never overlap.
  LabelLines blocks(-HUGE_VAL, HUGE_VAL, 0);
  for (std::size_t i = 0; i < row.segments.size(); ++i) blocks.take(0, blockOf(i));
  LabelLines lines(0, width, kLabelGap);
  for (std::size_t i = 0; i < row.segments.size(); ++i) {
    const DiagramSegment& segment = row.segments[i];
    const TextSpan block = blockOf(i);
    out.segments.push_back(segment.isShaftHole()
                               ? pairLabel(segment, block.left, block.right, width, lines)
                               : blockLabel(segment, block, width, blocks, lines));
  }
  // A pair's row has room for one line under its glyph, where other rows draw dimension lines.
  const std::size_t ownLines = row.isShaftHole ? 2 : 1;
  out.furtherLines = lines.lineCount() > ownLines ? lines.lineCount() - ownLines : 0;
  return out;
}

PlacedText placeSumLabel(const std::string& label, const std::string& subLabel, double a, double b,
                         double width) {
  const double shift = subLabel.empty() ? 0 : kSubLabelShift;
  const double size =
      fittedSize(kDiagramTextSize, monoWidth(label, 1) + monoWidth(subLabel, 1), shift, width);
  const double centre = (a + b) / 2;
  const TextSpan wanted = TextSpan::centredOn(centre, sumLabelWidth(label, subLabel, size));
  const TextSpan placed = LabelLines(0, width, kLabelGap).inside(wanted);
  return {label, centreOf(placed, wanted, centre), "middle", size};
}

TextSpan sumLabelSpan(const PlacedText& sum, const std::string& subLabel) {
  return TextSpan::centredOn(sum.x, sumLabelWidth(sum.text, subLabel, sum.fontSize));
}

std::vector<PlacedText> placeLimitTexts(const std::vector<TickText>& texts, double width) {
  if (texts.empty()) return {};
  std::vector<double> sizes;
  double total = 0;
  for (const TickText& tick : texts) {
    sizes.push_back(fittedSize(tick.text, kDiagramTextSize, width));
    total += monoWidth(tick.text, sizes.back()) + kLabelGap;
  }
  // Too long to stand side by side: all set smaller alike.
  if (total - kLabelGap > width) {
    for (double& size : sizes) size = std::floor(size * (width - kLabelGap) / total * 100) / 100;
  }
  std::vector<double> widths;
  for (std::size_t i = 0; i < texts.size(); ++i)
    widths.push_back(monoWidth(texts[i].text, sizes[i]));

  // Each text's places in the order they are tried: under its tick, beside it away from the
  // other tick, beside it towards the other tick.
  std::vector<std::vector<PlacedText>> choices;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const TickText& tick = texts[i];
    const bool leftMost = texts.size() < 2 || tick.tickX <= texts[1 - i].tickX;
    const int outward = texts.size() < 2 ? -1 : leftMost ? -1 : 1;
    choices.push_back({{tick.text, tick.tickX, "middle", sizes[i]},
                       besideTick(tick, sizes[i], outward),
                       besideTick(tick, sizes[i], -outward)});
  }

  const auto fitTogether = [&](const std::vector<std::size_t>& picks) {
    LabelLines line(0, width, kLabelGap);
    for (std::size_t i = 0; i < picks.size(); ++i) {
      const TextSpan span = placedTextSpan(choices[i][picks[i]], widths[i]);
      if (!line.isFree(0, span)) return false;
      line.take(0, span);
    }
    return true;
  };
  const std::vector<std::vector<std::size_t>> tried =
      texts.size() < 2 ? std::vector<std::vector<std::size_t>>{{0}, {1}, {2}}
                       : std::vector<std::vector<std::size_t>>{{0, 0}, {1, 1}, {0, 1}, {1, 0}};
  for (const std::vector<std::size_t>& picks : tried) {
    if (!fitTogether(picks)) continue;
    std::vector<PlacedText> out;
    for (std::size_t i = 0; i < picks.size(); ++i) out.push_back(choices[i][picks[i]]);
    return out;
  }

  // Neither under nor beside the ticks: side by side in the order of their ticks, centred on
  // them as far as the drawing's edges allow, so that a lower limit's text never stands to the
  // right of the upper limit's.
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return texts[a].tickX < texts[b].tickX; });
  double together = -kLabelGap;
  for (const double w : widths) together += w + kLabelGap;
  const double centre = (texts[order.front()].tickX + texts[order.back()].tickX) / 2;
  double left = std::clamp(centre - together / 2, 0.0, std::max(0.0, width - together));
  std::vector<PlacedText> out(texts.size());
  for (const std::size_t i : order) {
    out[i] = {texts[i].text, left + widths[i] / 2, "middle", sizes[i]};
    left += widths[i] + kLabelGap;
  }
  return out;
}

TextSpan placedTextSpan(const PlacedText& text, double width) {
  if (text.anchor == "start") return {text.x, text.x + width};
  if (text.anchor == "end") return {text.x - width, text.x};
  return TextSpan::centredOn(text.x, width);
}

TextSpan placedTextSpan(const PlacedText& text) {
  return placedTextSpan(text, monoWidth(text.text, text.fontSize));
}

double captionFontSize(const std::string& caption, double width) {
  return fittedSize(caption, kDiagramTextSize, width);
}

}  // namespace quorvel
