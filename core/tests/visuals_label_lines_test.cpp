#include <gtest/gtest.h>

#include <vector>

#include "visuals/label_lines.hpp"

namespace quorvel {
namespace {

struct Wanted {
  double centre;
  double width;
  std::size_t firstLine;
};

struct Expected {
  double left;
  std::size_t line;
};

struct LinesCase {
  const char* name;
  std::vector<Wanted> labels;
  std::vector<Expected> placed;
};

// Placed in the order given, in a room 250 wide keeping 4 between labels.
TEST(LabelLines, PlaceEachOnTheFirstFreeLineFromItsOwn) {
  const LinesCase cases[] = {
      {"labels apart stay on their own lines at their marks",
       {{50, 40, 0}, {200, 40, 0}, {120, 60, 1}},
       {{30, 0}, {180, 0}, {90, 1}}},
      // "Cpk -18.10" and "Target Cpk 1.50" at nearly the same mark: the second moves down.
      {"a label over another moves to the next free line",
       {{100, 60, 1}, {110, 90, 1}},
       {{70, 1}, {65, 2}}},
      {"labels past the edges move in, the gap off the edge",
       {{0, 40, 0}, {250, 40, 0}},
       {{4, 0}, {206, 0}}},
      {"the gap counts as overlap", {{30, 40, 0}, {72, 40, 0}}, {{10, 0}, {52, 1}}},
      {"a label wider than the room starts at its edge", {{125, 300, 0}}, {{0, 0}}},
  };
  for (const LinesCase& c : cases) {
    LabelLines lines(0, 250, 4);
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      const Wanted& w = c.labels[i];
      const LabelLines::Placed placed =
          lines.placeOnFirstFreeLine(TextSpan::centredOn(w.centre, w.width), w.firstLine);
      EXPECT_DOUBLE_EQ(placed.span.left, c.placed[i].left) << c.name << ", label " << i;
      EXPECT_EQ(placed.line, c.placed[i].line) << c.name << ", label " << i;
    }
  }
}

TEST(LabelLines, FindTheFreePlaceNearestTheWantedOne) {
  LabelLines lines(0, 250, 4);
  lines.take(0, {100, 140});
  // The first free one of the places asked for, else the nearest free place to the first.
  EXPECT_EQ(lines.freeOnLine(0, {{90, 130}, {150, 190}})->left, 150);
  EXPECT_EQ(lines.freeOnLine(0, {{90, 130}})->left, 56);
  EXPECT_EQ(lines.freeOnLine(0, {{110, 150}, {105, 145}})->left, 144);
  EXPECT_EQ(lines.freeOnLine(0, {{60, 100}})->left, 56);
  EXPECT_EQ(lines.freeOnLine(0, {{0, 200}}), std::nullopt);  // room on neither side
  EXPECT_EQ(lines.freeOnLine(1, {{90, 130}})->left, 90);     // another line is empty
}

}  // namespace
}  // namespace quorvel
