#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "visuals/diagram_cuts.hpp"
#include "visuals/text_metrics.hpp"
#include "visuals_chains.hpp"
#include "visuals_fixtures.hpp"

namespace quorvel {
namespace {

using testing::allElements;
using testing::numberAttribute;
using testing::textContent;

// What a cut across the drawing must not pass through: a text, from its font's reach, or a
// block or glyph outline, with half its stroke. Lines may be cut.
struct Band {
  std::string what;
  double top, bottom;
};

std::vector<Band> uncuttable(const SvgElement& svg) {
  std::vector<Band> bands;
  for (const SvgElement* e : allElements(svg)) {
    const double y = numberAttribute(*e, "y");
    if (e->tag() == "text") {
      const TextReach reach = textReach(DrawingFont::Monospace, numberAttribute(*e, "font-size"));
      const double shift = e->attribute("dominant-baseline") == "middle" ? reach.middle : 0;
      bands.push_back({"text \"" + textContent(*e) + "\"", y - reach.ascent + shift,
                       y + reach.descent + shift});
    } else if (e->tag() == "rect" && e->attribute("stroke").value_or("none") != "none") {
      const double halfStroke =
          e->attribute("stroke-width") ? numberAttribute(*e, "stroke-width") / 2 : 0.5;
      bands.push_back({"rect", y - halfStroke, y + numberAttribute(*e, "height") + halfStroke});
    }
  }
  return bands;
}

// Chains of `rows` drawing rows: signs alternate, a pair every seventh row, values from tiny to
// wide so that some rows need further label lines.
testing::ChainCase longChain(int rows) {
  testing::ChainCase chain{std::to_string(rows) + " rows", {}, testing::limits(-3, 3)};
  for (int i = 1; i <= rows; ++i) {
    if (i % 7 == 4) {
      ChainRow pair = testing::diagramPair(10 + i % 5, 9.5, i % 2 ? "left" : "center");
      pair.id = "pair-" + std::to_string(i);
      pair.no = i;
      chain.rows.push_back(pair);
    } else {
      chain.rows.push_back(testing::diagramRow(i, i % 3 == 0 ? 0.01 * i : 2 + i % 11,
                                               i % 2 ? 1 : -1, "PART-" + std::to_string(i)));
    }
  }
  return chain;
}

// One drawing row of many tiny segments of one sign: its labels stack on further lines.
testing::ChainCase stackedLabels(int segments) {
  testing::ChainCase chain{"stacked " + std::to_string(segments), {}, testing::limits(0, 100)};
  chain.rows.push_back(testing::diagramRow(1, 90, 1, "BASE"));
  for (int i = 2; i <= segments; ++i) chain.rows.push_back(testing::diagramRow(i, 0.001 * i, -1));
  return chain;
}

std::vector<testing::ChainCase> cutCases() {
  std::vector<testing::ChainCase> chains = testing::crowdedChains();
  for (testing::ChainCase& chain : testing::ordinaryChains()) chains.push_back(std::move(chain));
  for (const int rows : {1, 2, 15, 60, 300}) chains.push_back(longChain(rows));
  chains.push_back(stackedLabels(40));
  return chains;
}

TEST(DiagramCuts, PassThroughNoTextBlockOrGlyph) {
  for (const std::string locale : {"en-US", "zh-CN"}) {
    for (const testing::ChainCase& chain : cutCases()) {
      const ChainDiagramInput input = testing::diagramInputOf(chain, locale);
      const std::optional<SvgElement> svg = chainDiagramSvg(input);
      ASSERT_TRUE(svg) << chain.name;
      const std::vector<Band> bands = uncuttable(*svg);
      for (const DiagramCut& cut : chainDiagramCuts(input)) {
        for (const Band& band : bands) {
          EXPECT_FALSE(band.top < cut.y && cut.y < band.bottom)
              << chain.name << ", " << locale << ": the cut at " << cut.y << " runs through "
              << band.what << " [" << band.top << ", " << band.bottom << "]";
        }
      }
      if (::testing::Test::HasFailure()) return;  // one chain's failures tell the story
    }
  }
}

TEST(DiagramCuts, OneBetweenEachTwoRowsAndTheSummaryBelowTheLast) {
  for (const testing::ChainCase& chain : cutCases()) {
    const ChainDiagramInput input = testing::diagramInputOf(chain, "en-US");
    const ChainDiagramModel model =
        buildChainDiagramModel(input.chainRows, input.specification, input.analysis.nominalGap);
    const DiagramLayout layout = layoutChainDiagram(model);
    const std::vector<DiagramCut> cuts = chainDiagramCuts(input);
    EXPECT_EQ(cuts, diagramCuts(layout)) << chain.name;
    std::size_t betweenRows = 0;
    double above = 0;
    for (const DiagramCut& cut : cuts) {
      EXPECT_GT(cut.y, above) << chain.name << ": cuts run top to bottom";
      above = cut.y;
      if (!cut.betweenRows) continue;
      ++betweenRows;
      // Each row's blocks stand below the cut before it and its last label line above the next.
      EXPECT_LT(cut.y, layout.getRowLayout(betweenRows).blockTop) << chain.name;
      EXPECT_GT(cut.y, layout.getRowLayout(betweenRows - 1).dimLineY) << chain.name;
    }
    EXPECT_EQ(betweenRows, layout.rows.size() - 1) << chain.name;
    // The sum's label stands 7 above its line, its text no higher than 8 more.
    EXPECT_LT(above, layout.summaryY - 15) << chain.name;
  }
}

TEST(DiagramCuts, ARowOfStackedLabelsMayBeCutBetweenItsFurtherLines) {
  const ChainDiagramInput input = testing::diagramInputOf(stackedLabels(40), "en-US");
  const DiagramLayout layout = layoutChainDiagram(
      buildChainDiagramModel(input.chainRows, input.specification, input.analysis.nominalGap));
  ASSERT_EQ(layout.rows.size(), 2u);
  const std::size_t further = layout.rowLabels[1].furtherLines;
  ASSERT_GT(further, 10u);
  std::vector<DiagramCut> expected{{layout.getRowLayout(1).blockTop - 3, true}};
  for (std::size_t line = 1; line < further; ++line) {
    expected.push_back({layout.labelY(1, line) + 6, false});
  }
  EXPECT_EQ(chainDiagramCuts(input), expected);
}

TEST(DiagramCuts, NoneForAnEmptyDrawing) {
  EXPECT_TRUE(chainDiagramCuts({{}, testing::limits(0, 1), {}, "en-US"}).empty());
}

}  // namespace
}  // namespace quorvel
