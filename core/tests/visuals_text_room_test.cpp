/*
 * Checks that every text in the report diagrams and distribution charts lies inside its SVG view
 * box and overlaps no other text. Each fixed chain is drawn in both locales the chart's words come
 * in. Then 400 seeded varied chains are drawn, alternating the locale. viewBoxOf reads the box,
 * and expectTextsStandClear compares every text box against the view box and against each text
 * after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "visuals/chart_svg.hpp"
#include "visuals/diagram_drawing.hpp"
#include "visuals_chains.hpp"
#include "visuals_fixtures.hpp"
#include "visuals_text_boxes.hpp"

namespace quorvel {
namespace {

using testing::allChains;
using testing::describe;
using testing::TextBox;
using testing::textBoxes;
using testing::variedChain;

// Reads the viewBox as whitespace-separated numbers. A missing attribute gives an empty vector,
// and reading stops at the first token that is not a number, so the caller's size check catches a
// malformed box.
std::vector<double> viewBoxOf(const SvgElement& svg) {
  std::istringstream in(svg.attribute("viewBox").value_or(""));
  std::vector<double> numbers;
  for (double n = 0; in >> n;) numbers.push_back(n);
  return numbers;
}

// Every text inside the view box, and no two over each other (give or take the rounding of the
// boxes' own sums).
void expectTextsStandClear(const SvgElement& svg, const std::string& drawing) {
  // This tolerance lets texts that touch the edge or each other pass. For example, one text ending
  // at x 100 and another starting at 100 do not count as overlapping.
  constexpr double e = 1e-9;
  const std::vector<double> box = viewBoxOf(svg);
  // An ASSERT here returns from this helper only: the text checks for this drawing are skipped and
  // the caller goes on.
  ASSERT_EQ(box.size(), 4u) << drawing;
  const std::vector<TextBox> texts = textBoxes(svg);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const TextBox& t = texts[i];
    // The box is x, y, width, height, so its right edge is box[0] + box[2] and its bottom is
    // box[1] + box[3].
    EXPECT_TRUE(t.left >= box[0] - e && t.right <= box[0] + box[2] + e && t.top >= box[1] - e &&
                t.bottom <= box[1] + box[3] + e)
        << drawing << ": " << describe(t) << " leaves the drawing";
    // Starting j at i + 1 checks each pair of texts once.
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const TextBox& u = texts[j];
      // Strict comparisons, narrowed by e, treat shared edges and overlaps under 1e-9 as clear.
      const bool overlap = t.left < u.right - e && u.left < t.right - e && t.top < u.bottom - e &&
                           u.top < t.bottom - e;
      EXPECT_FALSE(overlap) << drawing << ": " << describe(t) << " over " << describe(u);
    }
  }
}

TEST(DrawingTexts, StandClearOfEachOtherInsideTheDiagram) {
  for (const std::string locale : {"en-US", "zh-CN"}) {
    for (const testing::ChainCase& chain : allChains(locale)) {
      // Every fixed chain must give a diagram; a missing one ends the test.
      const std::optional<SvgElement> svg = chainDiagramSvg(testing::diagramInputOf(chain, locale));
      ASSERT_TRUE(svg.has_value()) << chain.name;
      expectTextsStandClear(*svg, chain.name + " diagram, " + locale);
    }
  }
}

TEST(DrawingTexts, StandClearOfEachOtherInsideTheReportChart) {
  for (const std::string locale : {"en-US", "zh-CN"}) {
    for (const testing::ChainCase& chain : allChains(locale)) {
      const std::optional<SvgElement> svg =
          distributionChartElement(testing::chartAnalysisOf(chain), chain.specification.lowerLimit,
                                   chain.specification.upperLimit, locale);
      if (!svg) continue;  // no spread: no chart
      expectTextsStandClear(*svg, chain.name + " chart, " + locale);
    }
  }
}

TEST(DrawingTexts, StandClearInVariedChains) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    const testing::ChainCase chain = variedChain(seed);
    // Odd seeds are drawn in English, even seeds in Chinese.
    const std::string locale = seed % 2 ? "en-US" : "zh-CN";
    // A varied chain may give no diagram or no chart; that drawing is then skipped without
    // failing.
    if (const auto svg = chainDiagramSvg(testing::diagramInputOf(chain, locale))) {
      expectTextsStandClear(*svg, chain.name + " diagram, " + locale);
    }
    if (const auto chart = distributionChartElement(testing::chartAnalysisOf(chain),
                                                    chain.specification.lowerLimit,
                                                    chain.specification.upperLimit, locale)) {
      expectTextsStandClear(*chart, chain.name + " chart, " + locale);
    }
    if (::testing::Test::HasFailure()) break;  // one chain's failures tell the story
  }
}

}  // namespace
}  // namespace quorvel
