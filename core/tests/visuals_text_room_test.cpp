#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "visuals/chart_svg.hpp"
#include "visuals/diagram_drawing.hpp"
#include "visuals/text_metrics.hpp"
#include "visuals_chains.hpp"
#include "visuals_fixtures.hpp"

namespace quorvel {
namespace {

using testing::allElements;
using testing::numberAttribute;

// The room a text of a drawing takes, from the fonts' widths and reach: what it says, and where.
struct TextBox {
  std::string text;
  double left, top, right, bottom;
};

DrawingFont fontOf(const SvgElement& text) {
  const std::string family = text.attribute("font-family").value_or("");
  if (family == "sans-serif") return DrawingFont::SansSerif;
  if (family.find("monospace") != std::string::npos) return DrawingFont::Monospace;
  return DrawingFont::Interface;
}

TextBox boxOf(const SvgElement& text) {
  const DrawingFont font = fontOf(text);
  const double size = numberAttribute(text, "font-size");
  std::string words = text.text();
  double width = textAdvance(text.text(), font, size);
  for (const SvgElement& span : text.children()) {
    words += span.text();
    width += textAdvance(span.text(), font, size);
    if (span.attribute("dx")) width += numberAttribute(span, "dx");
  }
  const double x = numberAttribute(text, "x");
  const double y = numberAttribute(text, "y");
  const std::string anchor = text.attribute("text-anchor").value_or("start");
  const double left = anchor == "middle" ? x - width / 2 : anchor == "end" ? x - width : x;
  const TextReach reach = textReach(font, size);
  const double shift = text.attribute("dominant-baseline") == "middle" ? reach.middle : 0;
  return {words, left, y - reach.ascent + shift, left + width, y + reach.descent + shift};
}

std::vector<TextBox> textBoxes(const SvgElement& svg) {
  std::vector<TextBox> boxes;
  for (const SvgElement* element : allElements(svg)) {
    if (element->tag() == "text") boxes.push_back(boxOf(*element));
  }
  return boxes;
}

std::vector<double> viewBoxOf(const SvgElement& svg) {
  std::istringstream in(svg.attribute("viewBox").value_or(""));
  std::vector<double> numbers;
  for (double n = 0; in >> n;) numbers.push_back(n);
  return numbers;
}

std::string describe(const TextBox& box) {
  std::ostringstream out;
  out << '"' << box.text << "\" [" << box.left << ", " << box.right << "] × [" << box.top << ", "
      << box.bottom << "]";
  return out.str();
}

// Every text inside the view box, and no two over each other (give or take the rounding of the
// boxes' own sums).
void expectTextsStandClear(const SvgElement& svg, const std::string& drawing) {
  constexpr double e = 1e-9;
  const std::vector<double> box = viewBoxOf(svg);
  ASSERT_EQ(box.size(), 4u) << drawing;
  const std::vector<TextBox> texts = textBoxes(svg);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const TextBox& t = texts[i];
    EXPECT_TRUE(t.left >= box[0] - e && t.right <= box[0] + box[2] + e && t.top >= box[1] - e &&
                t.bottom <= box[1] + box[3] + e)
        << drawing << ": " << describe(t) << " leaves the drawing";
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const TextBox& u = texts[j];
      const bool overlap = t.left < u.right - e && u.left < t.right - e && t.top < u.bottom - e &&
                           u.top < t.bottom - e;
      EXPECT_FALSE(overlap) << drawing << ": " << describe(t) << " over " << describe(u);
    }
  }
}

std::vector<testing::ChainCase> allChains(const std::string& locale) {
  std::vector<testing::ChainCase> chains = testing::crowdedChains();
  for (testing::ChainCase& chain : testing::ordinaryChains()) chains.push_back(std::move(chain));
  chains.push_back(testing::seedCase(locale));
  return chains;
}

TEST(DrawingTexts, StandClearOfEachOtherInsideTheDiagram) {
  for (const std::string locale : {"en-US", "zh-CN"}) {
    for (const testing::ChainCase& chain : allChains(locale)) {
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

}  // namespace
}  // namespace quorvel
