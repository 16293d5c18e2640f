/*
 * Checks placeLimitTexts, which positions limit labels against their ticks in a drawing 520 wide.
 * extentOf turns each placed text into its horizontal span from the monospace advance and its
 * anchor. sideOf then classifies that span against the tick, so the cases can say where each label
 * stands without fixing exact coordinates. The second test checks only order and bounds, for tick
 * pairs too crowded or too near an edge for the labels to stand beside them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "visuals/diagram_labels.hpp"
#include "visuals/text_metrics.hpp"

namespace quorvel {
namespace {

struct Extent {
  double left;
  double right;
};

Extent extentOf(const PlacedText& text) {
  // Any anchor other than "start" or "end" falls through to the centred case.
  const double w = textAdvance(text.text, DrawingFont::Monospace, text.fontSize);
  if (text.anchor == "start") return {text.x, text.x + w};
  if (text.anchor == "end") return {text.x - w, text.x};
  return {text.x - w / 2, text.x + w / 2};
}

// Where a placed text stands against its tick: "under" it, wholly to its "left" or "right", or
// "across" it.
std::string sideOf(const PlacedText& text, double tickX) {
  const Extent e = extentOf(text);
  // "under" means centred exactly on the tick, so a middle-anchored text moved even slightly reads
  // as left, right or across.
  if (text.anchor == "middle" && text.x == tickX) return "under";
  // The comparisons are strict, so a text whose edge touches the tick counts as across.
  if (e.right < tickX) return "left";
  if (e.left > tickX) return "right";
  return "across";
}

TEST(LimitTexts, StandUnderTheirTicksElseBesideThemOutwardFirst) {
  struct Case {
    const char* name;
    std::vector<TickText> ticks;
    std::vector<std::string> sides;
  };
  const double width = 520;
  const std::vector<Case> cases = {
      {"far apart", {{"LL 5", 100}, {"UL 7", 400}}, {"under", "under"}},
      {"close together", {{"LL 5", 250}, {"UL 7", 262}}, {"left", "right"}},
      {"close together, given upper first", {{"UL 7", 262}, {"LL 5", 250}}, {"right", "left"}},
      {"close together at the left edge", {{"LL 5", 12}, {"UL 7", 22}}, {"under", "right"}},
      {"close together at the right edge", {{"LL 5", 498}, {"UL 7", 508}}, {"left", "under"}},
      {"one at the right edge", {{"UL 7", 517}}, {"left"}},
      {"one at the left edge", {{"LL 5", 3}}, {"right"}},
  };
  for (const Case& c : cases) {
    const std::vector<PlacedText> placed = placeLimitTexts(c.ticks, width);
    // ASSERT stops this case before c.sides is indexed past what was placed.
    ASSERT_EQ(placed.size(), c.ticks.size()) << c.name;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].text, c.ticks[i].text) << c.name;
      const Extent e = extentOf(placed[i]);
      // Every text must lie wholly within 0 to width, so "LL 5" at a tick at 3 has to move right
      // of it.
      EXPECT_GE(e.left, 0) << c.name << " " << placed[i].text;
      EXPECT_LE(e.right, width) << c.name << " " << placed[i].text;
      EXPECT_EQ(sideOf(placed[i], c.ticks[i].tickX), c.sides[i])
          << c.name << " " << placed[i].text << " x " << placed[i].x << " " << placed[i].anchor;
    }
  }
}

// Where neither text fits under or beside its tick, they still read in the ticks' order.
TEST(LimitTexts, KeepTheOrderOfTheirTicksWhereTheyCannotStandBesideThem) {
  const double width = 520;
  // The pairs sit near the right edge, against it, near the left edge, 6 apart mid-drawing, close
  // at the right edge, and at both ends of the width.
  const std::vector<std::pair<double, double>> ticks = {{470, 490}, {500, 519}, {1, 20},
                                                        {250, 256}, {505, 510}, {0, 520}};
  for (const auto& [lower, upper] : ticks) {
    for (const bool upperFirst : {false, true}) {
      std::vector<TickText> texts = {{"LL 9.550", lower}, {"UL 10.450", upper}};
      if (upperFirst) std::swap(texts[0], texts[1]);
      const std::vector<PlacedText> placed = placeLimitTexts(texts, width);
      ASSERT_EQ(placed.size(), 2u);
      // a is always the lower limit's text and b the upper's, whichever was given first, so the
      // check is that the lower one reads wholly left of the upper.
      const Extent a = extentOf(placed[upperFirst ? 1 : 0]);
      const Extent b = extentOf(placed[upperFirst ? 0 : 1]);
      EXPECT_LT(a.right, b.left) << lower << " " << upper;
      EXPECT_GE(a.left, 0) << lower << " " << upper;
      EXPECT_LE(b.right, width) << lower << " " << upper;
    }
  }
}

}  // namespace
}  // namespace quorvel
