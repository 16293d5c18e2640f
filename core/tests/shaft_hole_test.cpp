/*
 * Tests the hole-and-shaft pair figures: the offset, clearance, float sigma and float variance of
 * a pair, the defaults of the alignment and order getters, and the diagram geometry and arrows for
 * each alignment and order. Most expectations are exact doubles compared with EXPECT_EQ, so each
 * figure must come from the same operations in the same order to pass.
 */
#include "engine/shaft_hole.hpp"

#include <gtest/gtest.h>

#include "engine_fixtures.hpp"

namespace quorvel {
namespace {

using testing::pairRow;

TEST(ShaftHole, SeedPairFloats) {
  const ChainRow row = pairRow("p", 3.4, 0.05, 3, 0.05, "center");
  EXPECT_EQ(holeShaftOffset(row), 0);
  // In doubles, 3.4 − 3 is 0.3999999999999999, and the variance is the square of the sigma above
  // it.
  EXPECT_EQ(holeShaftClearance(row), 0.3999999999999999);
  EXPECT_EQ(floatSigma(row), 0.11494252873563217);
  EXPECT_EQ(floatVariance(row), 0.013211784912141627);
}

TEST(ShaftHole, OffsetAndFloatByAlignment) {
  struct Case {
    double hole, shaft;
    const char* align;
    double offset, floatVar;
  };
  // Left puts the offset at plus half of hole minus shaft and right at minus it; float variance is
  // 0 off centre, and also at centre when the shaft is the larger part.
  for (const Case& c :
       {Case{3.4, 3, "left", 0.19999999999999996, 0},
        Case{3.4, 3, "right", -0.19999999999999996, 0}, Case{3, 3.4, "center", 0, 0},
        Case{3, 3.4, "left", -0.19999999999999996, 0}}) {
    const ChainRow row = pairRow("p", c.hole, 0.05, c.shaft, 0.05, c.align);
    EXPECT_EQ(holeShaftOffset(row), c.offset) << c.align;
    EXPECT_EQ(floatVariance(row), c.floatVar) << c.align;
  }
}

TEST(ShaftHole, GettersDefault) {
  // A missing alignment means right, and an order that is missing or unknown, such as "sideways",
  // means hole-first.
  EXPECT_EQ(getShaftHoleAlign(std::nullopt), "right");
  EXPECT_EQ(getShaftHoleAlign(std::optional<std::string>("center")), "center");
  EXPECT_EQ(getShaftHoleOrder(std::nullopt), "hole-first");
  EXPECT_EQ(getShaftHoleOrder(std::optional<std::string>("sideways")), "hole-first");
  EXPECT_EQ(getShaftHoleOrder(std::optional<std::string>("shaft-first")), "shaft-first");
}

TEST(ShaftHole, HalfPairHasNoOffsetClearanceOrFloat) {
  // Without a shaft nominal nothing floats, and the diagram leaves both centres on the segment's
  // first value with no arrow.
  const ChainRow row = pairRow("p", 3.4, 0.05, std::nullopt, 0.05, "center");
  EXPECT_EQ(holeShaftOffset(row), 0);
  EXPECT_EQ(holeShaftClearance(row), 0);
  EXPECT_EQ(floatSigma(row), 0);
  HoleShaftSegment segment{10, 10, "center", "hole-first", 3.4, std::nullopt};
  const HoleShaftGeometry g = holeShaftDiagramGeometry(segment);
  EXPECT_EQ(g.holeCenterMm, 10);
  EXPECT_EQ(g.shaftCenterMm, 10);
  EXPECT_TRUE(holeShaftArrowSegments(g).empty());
}

TEST(ShaftHole, GeometryTable) {
  struct Case {
    const char* align;
    const char* order;
    double hole, shaft, first, second, shift;
    bool arrow;
  };
  // Each case moves one centre by d = e − s from s. The first row always stays at s and the second
  // row takes the other part's centre. The shift is −d whenever the second row lands below s, and
  // an arrow from first to second appears only when the two differ.
  const double s = 10, d = 0.5, e = s + d;
  for (const Case& c : {Case{"center", "hole-first", s, s, s, s, 0, false},
                        Case{"left", "hole-first", s, s - d, s, s - d, -d, true},
                        Case{"left", "shaft-first", s + d, s, s, s + d, 0, true},
                        Case{"right", "hole-first", s, s + d, s, s + d, 0, true},
                        Case{"right", "shaft-first", s - d, s, s, s - d, -d, true}}) {
    const HoleShaftSegment segment{s, e, c.align, c.order, 3.5, 2.5};
    const HoleShaftGeometry g = holeShaftDiagramGeometry(segment);
    SCOPED_TRACE(std::string(c.align) + " " + c.order);
    EXPECT_EQ(g.holeCenterMm, c.hole);
    EXPECT_EQ(g.shaftCenterMm, c.shaft);
    EXPECT_EQ(g.firstRowCenterMm, c.first);
    EXPECT_EQ(g.secondRowCenterMm, c.second);
    EXPECT_EQ(g.diagramShiftMm, c.shift);
    EXPECT_EQ(g.diagramPathMm[0], s);
    EXPECT_EQ(g.diagramPathMm[1], c.first);
    EXPECT_EQ(g.diagramPathMm[2], c.second);
    const auto arrows = holeShaftArrowSegments(g);
    ASSERT_EQ(arrows.size(), c.arrow ? 1u : 0u);
    if (c.arrow) {
      EXPECT_EQ(arrows[0].fromMm, c.first);
      EXPECT_EQ(arrows[0].toMm, c.second);
      EXPECT_TRUE(arrows[0].hasArrowhead);
    }
  }
}

TEST(ShaftHole, GeometryCheckValueToTheLastBit) {
  // The shift −0.1999999999999993 is 10 − 10.2 as doubles give it, so it is checked bit for bit,
  // while the shaft centre is checked only to within a few units in the last place.
  const HoleShaftGeometry g = holeShaftDiagramGeometry({10, 10.2, "left", "hole-first", 3.4, 3});
  EXPECT_EQ(g.holeCenterMm, 10);
  EXPECT_DOUBLE_EQ(g.shaftCenterMm, 9.8);
  EXPECT_EQ(g.diagramShiftMm, -0.1999999999999993);
  EXPECT_EQ(holeShaftArrowSegments(g).size(), 1u);
}

TEST(ShaftHole, AlignPatchHoldsOnlyTheAlignment) {
  EXPECT_EQ(shaftHoleAlignPatch("left").shaftHoleAlign, "left");
}

}  // namespace
}  // namespace quorvel
