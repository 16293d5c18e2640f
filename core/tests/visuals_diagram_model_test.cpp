/*
 * Checks which chain rows become diagram segments and with what signs, values, positions and
 * labels. It also checks how segments group into drawing rows, and how the layout maps millimetres
 * to x and stacks rows into a height. Models come from buildChainDiagramModel, with no limits by
 * default, and layouts from layoutChainDiagram on them. Pairs get extra checks on the visual
 * extent they and the following segment take. The two number formatters are checked last against
 * the same cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "visuals/diagram_layout.hpp"
#include "visuals/diagram_model.hpp"
#include "visuals/visual_numbers.hpp"
#include "visuals_fixtures.hpp"

namespace quorvel {
namespace {

using testing::diagramPair;
using testing::diagramRow;
using testing::limits;

// Both limits are NA, so the drawn range comes from the chain alone.
const Specification kNoLimits = limits(NumberOrNA::na(), NumberOrNA::na());

ChainDiagramModel modelOf(const std::vector<ChainRow>& rows,
                          const Specification& specification = kNoLimits,
                          std::optional<double> nominalGap = std::nullopt) {
  return buildChainDiagramModel(rows, specification, nominalGap);
}

// A blank linear row, a pair with one nominal and a pair with no nominals or code carry no
// content. Even with limits and a nominal gap, the model is empty with a zero total.
TEST(DiagramModel, RowsWithoutContentGiveAnEmptyModel) {
  ChainRow blankLinear = diagramRow(1, std::nullopt);
  ChainRow pairWithOneNominal = diagramPair(10, std::nullopt, "left");
  ChainRow pairWithNoNominals = diagramPair(std::nullopt, std::nullopt, "right");
  const ChainDiagramModel model =
      modelOf({blankLinear, pairWithOneNominal, pairWithNoNominals}, limits(5, 7), 6);
  EXPECT_TRUE(model.isEmpty);
  EXPECT_TRUE(model.segments.empty());
  EXPECT_EQ(model.totalSigned, 0);
}

TEST(DiagramModel, IncludesEveryRowWithAPartCodeDescriptionOrNominal) {
  ChainRow described = diagramRow(2, std::nullopt);
  described.description = "spacer";
  ChainRow pairByCode = diagramPair(std::nullopt, std::nullopt, "left", "hole-first", "D");
  const ChainDiagramModel model =
      modelOf({diagramRow(1, 10), described, diagramRow(3, std::nullopt), pairByCode});
  // Of the four rows, the blank row 3 is left out. The coded pair without nominals is kept with
  // value 0 and labelled by its code.
  ASSERT_EQ(model.segments.size(), 3u);
  // The described row is a zero segment at the running position; it gets no drawing row.
  EXPECT_EQ(model.segments[1].value, 0);
  EXPECT_EQ(model.segments[1].start, 10);
  EXPECT_EQ(model.segments[1].end, 10);
  EXPECT_EQ(model.segments[2].value, 0);
  EXPECT_EQ(signedSegmentLabel(model.segments[2]), "D=0");
  // Grouping skips the zero segment and gives the pair a row of its own, so row 1 holds segment 2.
  const std::vector<DiagramRow> rows = groupDiagramRows(model.segments);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].modelIndices, std::vector<std::size_t>{0});
  EXPECT_TRUE(rows[1].isShaftHole);
  EXPECT_EQ(rows[1].modelIndices, std::vector<std::size_t>{2});
}

TEST(DiagramModel, SignedValuesAndLabels) {
  struct Case {
    ChainRow row;
    double signedValue;
    const char* label;
  };
  // The sign is the nominal's sign times the direction, so -5 forward and 5 backward both give -5,
  // and the value is the absolute size. A label uses the part code when present, else L with the
  // row number, or L? without one. It has a U+2212 minus and three decimals for values that are
  // not whole.
  const Case cases[] = {
      {diagramRow(1, -5, 1), -5, "L1=\u22125"},
      {diagramRow(1, 5, -1), -5, "L1=\u22125"},
      {diagramRow(7, 12.5, 1), 12.5, "L7=12.500"},
      {diagramRow(std::nullopt, 3, 1), 3, "L?=3"},
      {diagramRow(2, 25, 1, "P-100"), 25, "P-100=25"},
      {diagramRow(2, 12.5, -1, "L2"), -12.5, "L2=\u221212.500"},
  };
  for (const Case& c : cases) {
    const ChainDiagramModel model = modelOf({c.row});
    ASSERT_EQ(model.segments.size(), 1u);
    EXPECT_EQ(model.segments[0].signedValue, c.signedValue) << c.label;
    EXPECT_EQ(model.segments[0].value, std::fabs(c.signedValue)) << c.label;
    EXPECT_EQ(signedSegmentLabel(model.segments[0]), c.label);
  }
  // A row without direction counts as positive, this pair counts as positive, and a blank nominal
  // counts as 0.
  ChainRow noDirection = diagramRow(1, 4);
  noDirection.direction.reset();
  EXPECT_EQ(segmentSign(noDirection), 1);
  EXPECT_EQ(segmentSign(diagramPair(3, 3.4, "left")), 1);
  EXPECT_EQ(segmentValue(diagramRow(1, std::nullopt)), 0);
}

TEST(DiagramModel, FitLabelNamesBothNominals) {
  const ChainDiagramModel model =
      modelOf({diagramPair(10, 9.5, "left", "hole-first", "L1"), diagramPair(10, {}, "left")});
  EXPECT_EQ(fitSegmentLabel(model.segments[0]), "L1= \u00d810/\u00d89.500");
  EXPECT_EQ(model.segments.size(), 1u);  // the pair with one nominal and no code is not drawn
  // With a code, a pair with only one nominal is drawn and labelled H=0.
  ChainDiagramModel coded = modelOf({diagramPair(10, {}, "left", "hole-first", "H")});
  EXPECT_EQ(fitSegmentLabel(coded.segments[0]), "H=0");
}

TEST(DiagramModel, GroupsRunsOfOneSignAndGivesPairsARowOfTheirOwn) {
  struct Case {
    std::vector<ChainRow> rows;
    std::vector<int> signs;
    double height;
  };
  // 5 and 3 share a sign and a row, while -2 and 4 each start a new one: three rows, 172 high. A
  // zero row gets no drawing row, so 5, 0, 3 is one row, 116 high, and a lone zero gives no rows
  // at that same height. A pair between rows makes three rows.
  const Case cases[] = {
      {{diagramRow(1, 5), diagramRow(2, 3), diagramRow(3, 2, -1), diagramRow(4, 4)},
       {1, -1, 1},
       172},
      {{diagramRow(1, 5), diagramRow(2, 0), diagramRow(3, 3)}, {1}, 116},
      {{diagramRow(1, 5), diagramPair(3.4, 3, "center"), diagramRow(3, 3)}, {1, 1, 1}, 172},
      {{diagramRow(1, 0)}, {}, 116},
  };
  for (const Case& c : cases) {
    const DiagramLayout layout = layoutChainDiagram(modelOf(c.rows));
    std::vector<int> signs;
    for (const DiagramRow& row : layout.rows) signs.push_back(row.sign);
    EXPECT_EQ(signs, c.signs);
    EXPECT_EQ(layout.height, c.height);
    // In each case the summary line stands 60 above the bottom.
    EXPECT_EQ(layout.summaryY, c.height - 60);
  }
}

TEST(DiagramLayout, ScalesTheExtentBetweenTheSidePaddings) {
  const ChainDiagramModel model =
      modelOf({diagramRow(1, 10, 1), diagramRow(2, 4, -1)}, limits(5, 7), 6);
  const DiagramLayout layout = layoutChainDiagram(model);
  // The range 0 to 10 over 480 units gives 48 per mm from x 20; the limits 5 and 7 lie inside that
  // range.
  for (const double mm : {0.0, 4.0, 6.0, 10.0}) EXPECT_DOUBLE_EQ(layout.scale(mm), 20 + 48 * mm);
  EXPECT_EQ(layout.rows.size(), 2u);
  EXPECT_EQ(layout.height, 144);
  EXPECT_EQ(layout.summaryY, 84);
  // Row 1's block starts at 44 and is 12 high; its dimension line lies 8 below the block, at 64.
  const DiagramRowLayout second = layout.getRowLayout(1);
  EXPECT_EQ(second.blockTop, 44);
  EXPECT_EQ(second.blockHeight, 12);
  EXPECT_EQ(second.dimLineY, 64);
}

TEST(DiagramLayout, PairShiftsTheNextSegmentAndAdvancesByItsOffsetsSize) {
  struct Case {
    const char* align;
    double nominalTotal;
  };
  // Both alignments advance the chain by 0.25, the difference of the two radii, so the drawn end
  // is 8.25 either way. The nominal sum counts that 0.25 forward for left and backward for right:
  // 8.25 against 7.75.
  for (const Case c : {Case{"left", 8.25}, Case{"right", 7.75}}) {
    const ChainDiagramModel model =
        modelOf({diagramPair(10, 9.5, c.align), diagramRow(2, 5), diagramRow(3, 3)});
    EXPECT_EQ(model.totalSigned, 8.25) << c.align;
    EXPECT_EQ(model.nominalTotalSigned, c.nominalTotal) << c.align;
    EXPECT_EQ(chainVisualEnd(model.segments), 8.25) << c.align;
  }
  const ChainDiagramModel model =
      modelOf({diagramPair(10, 9.5, "left"), diagramRow(2, 5), diagramRow(3, 3)});
  EXPECT_EQ(model.segments[0].start, 0);
  EXPECT_EQ(model.segments[0].end, 0.25);
  // The pair is drawn as its hole, 5 either side of its centre at 0. The next segment is drawn 0.5
  // before its model start of 0.25, from -0.25 to 4.75. The segment after that keeps its model
  // position, 5.25 to 8.25.
  const SegmentVisualExtent pair = segmentVisualExtent(model.segments, 0);
  EXPECT_EQ(pair.visualStart, -5);
  EXPECT_EQ(pair.visualEnd, 5);
  EXPECT_EQ(pair.holeCenterMm, 0);
  const SegmentVisualExtent first = segmentVisualExtent(model.segments, 1);
  EXPECT_EQ(first.visualStart, -0.25);
  EXPECT_EQ(first.visualEnd, 4.75);
  const SegmentVisualExtent second = segmentVisualExtent(model.segments, 2);
  EXPECT_EQ(second.visualStart, 5.25);
  EXPECT_EQ(second.visualEnd, 8.25);
}

TEST(DiagramLayout, SegmentBeforeAPairRunsToItsFirstRowCentre) {
  const ChainDiagramModel model =
      modelOf({diagramRow(1, 5), diagramPair(10, 9.5, "right", "shaft-first")});
  // The row before a right, shaft-first pair keeps 0 to 5, while the chain's drawn end falls back
  // to 4.75. The hole radius is half the hole nominal, 5, and 0 for a linear row.
  const SegmentVisualExtent before = segmentVisualExtent(model.segments, 0);
  EXPECT_EQ(before.visualStart, 0);
  EXPECT_EQ(before.visualEnd, 5);  // the first member's centre lands on the pair's start
  EXPECT_EQ(chainVisualEnd(model.segments), 4.75);
  EXPECT_EQ(holeRadius(model.segments[1]), 5);
  EXPECT_EQ(holeRadius(model.segments[0]), 0);
}

TEST(DiagramLayout, DegenerateAndWideRanges) {
  // Every extent point at 0: the smallest span, every position at x 20.
  const DiagramLayout flat = layoutChainDiagram(
      modelOf({diagramPair(std::nullopt, std::nullopt, "center", "hole-first", "D")}));
  // With every point at 0 the span falls back to 0.000001 instead of zero, and 0 maps to the left
  // padding at x 20.
  EXPECT_EQ(flat.span, 0.000001);
  EXPECT_EQ(flat.scale(0), 20);

  // A far limit widens the range; an "NA" one does not count.
  const DiagramLayout wide =
      layoutChainDiagram(modelOf({diagramRow(1, 10)}, limits(NumberOrNA::na(), 100)));
  // 0 to 100 over 480 units puts 100 at 500 and 10 at 68. With the lower limit -30 starting the
  // range, -30 maps to 20 and 10 to 500.
  EXPECT_EQ(wide.scale(100), 500);
  EXPECT_DOUBLE_EQ(wide.scale(10), 20 + 48);
  const DiagramLayout narrow =
      layoutChainDiagram(modelOf({diagramRow(1, 10)}, limits(-30, NumberOrNA::na())));
  EXPECT_EQ(narrow.scale(-30), 20);
  EXPECT_EQ(narrow.scale(10), 500);
}

TEST(DiagramNumbers, WholeNumbersPlainOthersWithThreeDecimals) {
  // Whole numbers print plainly, and -0 prints as 0. Other values get three decimals: a value
  // rounding to zero keeps its sign, 0.0625 rounds to 0.063, and 9.9996 prints as 10.000 because
  // it is not whole. Both formatters must agree on every case.
  const std::pair<double, const char*> cases[] = {
      {25, "25"},          {-3, "-3"},          {-0.0, "0"},
      {12.5, "12.500"},    {-0.0001, "-0.000"}, {0.0625, "0.063"},
      {-0.0625, "-0.063"}, {1.0005, "1.000"},   {9.9996, "10.000"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(formatDiagramNumber(value), text) << value;
    EXPECT_EQ(formatChartNumber(value), text) << value;
  }
}

}  // namespace
}  // namespace quorvel
