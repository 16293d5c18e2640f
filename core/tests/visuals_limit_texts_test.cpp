#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "visuals/diagram_labels.hpp"
#include "visuals/text_metrics.hpp"

namespace quorvel {
namespace {

// Where a placed text stands against its tick.
enum class Side { Under, Left, Right, Across };

const char* nameOf(Side side) {
  switch (side) {
    case Side::Under:
      return "under";
    case Side::Left:
      return "left";
    case Side::Right:
      return "right";
    case Side::Across:
      return "across";
  }
  return "?";
}

struct Extent {
  double left;
  double right;
};

Extent extentOf(const PlacedText& text) {
  const double w = textAdvance(text.text, DrawingFont::Monospace, text.fontSize);
  if (text.anchor == "start") return {text.x, text.x + w};
  if (text.anchor == "end") return {text.x - w, text.x};
  return {text.x - w / 2, text.x + w / 2};
}

Side sideOf(const PlacedText& text, double tickX) {
  const Extent e = extentOf(text);
  if (text.anchor == "middle" && text.x == tickX) return Side::Under;
  if (e.right < tickX) return Side::Left;
  if (e.left > tickX) return Side::Right;
  return Side::Across;
}

TEST(LimitTexts, StandUnderTheirTicksElseBesideThemOutwardFirst) {
  struct Case {
    const char* name;
    std::vector<TickText> ticks;
    std::vector<Side> sides;
  };
  const double width = 520;
  const std::vector<Case> cases = {
      {"far apart", {{"LL 5", 100}, {"UL 7", 400}}, {Side::Under, Side::Under}},
      {"close together", {{"LL 5", 250}, {"UL 7", 262}}, {Side::Left, Side::Right}},
      {"close together, given upper first",
       {{"UL 7", 262}, {"LL 5", 250}},
       {Side::Right, Side::Left}},
      {"close together at the left edge", {{"LL 5", 12}, {"UL 7", 22}}, {Side::Under, Side::Right}},
      {"close together at the right edge",
       {{"LL 5", 498}, {"UL 7", 508}},
       {Side::Left, Side::Under}},
      {"one at the right edge", {{"UL 7", 517}}, {Side::Left}},
      {"one at the left edge", {{"LL 5", 3}}, {Side::Right}},
  };
  for (const Case& c : cases) {
    const std::vector<PlacedText> placed = placeLimitTexts(c.ticks, width);
    ASSERT_EQ(placed.size(), c.ticks.size()) << c.name;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].text, c.ticks[i].text) << c.name;
      const Extent e = extentOf(placed[i]);
      EXPECT_GE(e.left, 0) << c.name << " " << placed[i].text;
      EXPECT_LE(e.right, width) << c.name << " " << placed[i].text;
      EXPECT_STREQ(nameOf(sideOf(placed[i], c.ticks[i].tickX)), nameOf(c.sides[i]))
          << c.name << " " << placed[i].text << " x " << placed[i].x << " " << placed[i].anchor;
    }
  }
}

}  // namespace
}  // namespace quorvel
