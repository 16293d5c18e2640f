/*
 * Checks the chain diagram as drawn. Each test turns rows and limits into a diagram input through
 * the chain analysis and renders it with chainDiagramSvg. It then finds elements by tag and exact
 * attribute values to check positions, colours, dash patterns, arrowheads and label texts. Further
 * tests cover the serialized markup (escaping, no whitespace, nothing for an empty chain), the
 * split into drawing and caption, the caption's text and font shrinking, and the seed chain
 * against a stored fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/analysis.hpp"
#include "i18n/js_number.hpp"
#include "model/defaults.hpp"
#include "model/engine_records.hpp"
#include "model_fixtures.hpp"
#include "visuals/diagram_drawing.hpp"
#include "visuals/diagram_elements.hpp"
#include "visuals/text_metrics.hpp"
#include "visuals_fixtures.hpp"

namespace quorvel {
namespace {

using testing::diagramPair;
using testing::diagramRow;
using testing::elementsTagged;
using testing::elementsWhere;
using testing::limits;
using testing::numberAttribute;
using testing::textContent;

// The working copy takes its own copy of the rows before they are moved into the result. The
// analysis runs on that copy, so the input's rows and its analysis describe the same chain.
ChainDiagramInput inputOf(std::vector<ChainRow> rows, Specification specification,
                          std::string locale = "en-US") {
  ChainWorkingCopy copy{{}, specification, rows};
  return {std::move(rows), std::move(specification), diagramAnalysis(analyzeChain(copy)),
          std::move(locale)};
}

// A failed render is recorded as a failure and an empty svg element is returned. The test then
// goes on, and its lookups find nothing instead of dereferencing an empty optional.
SvgElement drawn(const ChainDiagramInput& input) {
  std::optional<SvgElement> svg = chainDiagramSvg(input);
  EXPECT_TRUE(svg.has_value());
  return svg ? *svg : SvgElement("svg");
}

struct Line {
  double x1, y1, x2, y2;
};

// All four end points must match exactly, and every match is returned so that tests can demand
// exactly one drawn line.
std::vector<const SvgElement*> linesAt(const SvgElement& root, Line line) {
  return elementsWhere(root, [&](const SvgElement& e) {
    return e.tag() == "line" && numberAttribute(e, "x1") == line.x1 &&
           numberAttribute(e, "y1") == line.y1 && numberAttribute(e, "x2") == line.x2 &&
           numberAttribute(e, "y2") == line.y2;
  });
}

// Gives null both when no text and when several texts read the same, so a duplicated label fails
// like a missing one.
const SvgElement* textReading(const SvgElement& root, const std::string& content) {
  const auto found = elementsWhere(
      root, [&](const SvgElement& e) { return e.tag() == "text" && textContent(e) == content; });
  return found.size() == 1 ? found[0] : nullptr;
}

// The ASSERT ends only this helper, so the calling test carries on after a missing element; the
// coordinate checks allow floating-point tolerance.
void expectAt(const SvgElement* element, double x, double y) {
  ASSERT_NE(element, nullptr);
  EXPECT_DOUBLE_EQ(numberAttribute(*element, "x"), x);
  EXPECT_DOUBLE_EQ(numberAttribute(*element, "y"), y);
}

// The points string must match character for character, so the formatting of the coordinates is
// checked too.
bool hasPolygon(const SvgElement& root, std::string_view points) {
  return !elementsWhere(root, [&](const SvgElement& e) {
            return e.tag() == "polygon" && e.attribute("points") == points;
          }).empty();
}

// The range 0 to 10 mm over x 20 to 500 gives 48 units per mm. Row 0 runs 0 to 10 (x 20, width
// 480). Row 1 goes back 4, from 10 to 6 (x 308, width 192). Labels sit at the middles of their
// bars, 260 and 404.
TEST(ChainDiagramDrawing, TwoLinearRowsWithLimits) {
  const SvgElement svg = drawn(inputOf({diagramRow(1, 10, 1), diagramRow(2, 4, -1)}, limits(5, 7)));
  EXPECT_EQ(svg.attribute("viewBox"), "0 0 520 144");
  EXPECT_EQ(svg.attribute("height"), "144");

  const std::vector<const SvgElement*> rects = elementsTagged(svg, "rect");
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0]->attribute("x"), "20");
  EXPECT_EQ(rects[0]->attribute("width"), "480");
  EXPECT_EQ(rects[0]->attribute("fill"), diagramColors.posFill);
  EXPECT_EQ(rects[1]->attribute("x"), "308");
  EXPECT_EQ(rects[1]->attribute("y"), "44");
  EXPECT_EQ(rects[1]->attribute("width"), "192");
  EXPECT_EQ(rects[1]->attribute("fill"), diagramColors.negFill);
  expectAt(textReading(svg, "L1=10"), 260, 22);
  expectAt(textReading(svg, "L2=\u22124"), 404, 50);

  // The link at x 500 joins row 0's end to row 1's block top at 44; the end line drops from the
  // chain's end at x 308.
  const Line expectedLines[] = {
      {20, 28, 500, 28},     // row 0 base line
      {20, 36, 500, 36},     // row 0 dimension line
      {20, 56, 500, 56},     // row 1 base line
      {308, 64, 500, 64},    // row 1 dimension line
      {500, 41, 500, 44},    // row link
      {20, 12, 20, 102},     // origin line
      {308, 40, 308, 102},   // end line
      {20, 84, 308, 84},     // summary dimension
      {260, 102, 356, 102},  // specification band
      {260, 98, 260, 106},   // lower tick
      {356, 98, 356, 106},   // upper tick
  };
  for (const Line& line : expectedLines) {
    EXPECT_EQ(linesAt(svg, line).size(), 1u)
        << line.x1 << "," << line.y1 << " " << line.x2 << "," << line.y2;
  }
  // With both limits given the band is solid, unlike the dashed band drawn for a single limit.
  EXPECT_EQ(linesAt(svg, {260, 102, 356, 102})[0]->attribute("stroke-dasharray"), std::nullopt);
  // Each arrowhead lists its tip first, then its back 5 units behind the tip and 3 above and below
  // it.
  EXPECT_TRUE(hasPolygon(svg, "500,36 495,33 495,39"));  // row 0 points right
  EXPECT_TRUE(hasPolygon(svg, "308,64 313,61 313,67"));  // row 1 points left
  EXPECT_TRUE(hasPolygon(svg, "20,84 25,81 25,87"));     // summary: both ends
  EXPECT_TRUE(hasPolygon(svg, "308,84 303,81 303,87"));

  // The summary spans the origin to the end at 6 mm (x 20 to 308), so its label stands at 164. The
  // limits 5 and 7 fall at x 260 and 356.
  expectAt(textReading(svg, "\u03a3 = 6Accumulated sum"), 164, 77);
  expectAt(textReading(svg, "LL 5"), 260, 114);
  expectAt(textReading(svg, "UL 7"), 356, 114);
  expectAt(textReading(svg, "Worst-case \u00b10.000 \u00b7 RSS \u00b10.000"), 260, 130);
}

TEST(ChainDiagramDrawing, OneLimitGivesADashedBandToTheEdge) {
  // Only the upper limit is given, so the band runs from the drawing's left edge at x 20 to the
  // limit at 260 and is dashed, with one tick and one spec-coloured text.
  const SvgElement svg = drawn(inputOf({diagramRow(1, 10)}, limits(NumberOrNA::na(), 5)));
  // Range 0 to 10: x = 20 + 48 × mm; summaryY 56.
  const auto band = linesAt(svg, {20, 74, 260, 74});
  ASSERT_EQ(band.size(), 1u);
  EXPECT_EQ(band[0]->attribute("stroke-dasharray"), "4 2");
  EXPECT_EQ(linesAt(svg, {260, 70, 260, 78}).size(), 1u);
  EXPECT_NE(textReading(svg, "UL 5"), nullptr);
  EXPECT_EQ(elementsWhere(svg,
                          [](const SvgElement& e) {
                            return e.tag() == "text" && e.attribute("fill") == diagramColors.spec;
                          })
                .size(),
            1u);

  // With no limits no band or tick is drawn, and the one red stroke left is the hatch pattern's
  // line.
  const SvgElement bare =
      drawn(inputOf({diagramRow(1, 10)}, limits(NumberOrNA::na(), NumberOrNA::na())));
  EXPECT_TRUE(elementsWhere(bare, [](const SvgElement& e) {
                return e.attribute("stroke") == diagramColors.red;
              }).size() == 1);  // only the red hatch pattern's line
}

TEST(ChainDiagramDrawing, FloatingPairHasOneSolidCentreLine) {
  // A centred pair draws no dot, no dashed connector and a single solid centre line at 0.8
  // opacity; the test finds centre lines by their stroke-opacity attribute.
  const SvgElement svg = drawn(inputOf({diagramPair(10, 9.5, "center")}, limits(-1, 1)));
  EXPECT_TRUE(elementsTagged(svg, "circle").empty());
  EXPECT_TRUE(elementsWhere(svg, [](const SvgElement& e) {
                return e.attribute("stroke-dasharray") == "2 2";
              }).empty());  // no connector
  const auto centres = elementsWhere(
      svg, [](const SvgElement& e) { return e.attribute("stroke-opacity").has_value(); });
  ASSERT_EQ(centres.size(), 1u);
  EXPECT_EQ(centres[0]->attribute("stroke-opacity"), "0.8");
  EXPECT_EQ(centres[0]->attribute("stroke-dasharray"), std::nullopt);
}

TEST(ChainDiagramDrawing, ShiftedPairDrawsConnectorBothCentresAndDot) {
  // A right-aligned pair followed by two rows draws one dashed connector, two centre lines (the
  // first row's dash-dotted) and one dot.
  const SvgElement svg = drawn(inputOf(
      {diagramPair(10, 9.5, "right", "hole-first", "H"), diagramRow(2, 5), diagramRow(3, 3)},
      limits(NumberOrNA::na(), NumberOrNA::na())));
  const auto connectors = elementsWhere(
      svg, [](const SvgElement& e) { return e.attribute("stroke-dasharray") == "2 2"; });
  EXPECT_EQ(connectors.size(), 1u);
  const auto centres = elementsWhere(
      svg, [](const SvgElement& e) { return e.attribute("stroke-opacity").has_value(); });
  ASSERT_EQ(centres.size(), 2u);
  EXPECT_EQ(centres[0]->attribute("stroke-dasharray"), "8 3 2 3");  // the first row's centre
  EXPECT_EQ(centres[1]->attribute("stroke-dasharray"), std::nullopt);
  EXPECT_EQ(elementsTagged(svg, "circle").size(), 1u);
  EXPECT_NE(textReading(svg, "H= \u00d810/\u00d89.500"), nullptr);

  // The summary runs to the drawn end (8.25 mm) while its text shows the nominal sum.
  const ChainDiagramModel model =
      buildChainDiagramModel({diagramPair(10, 9.5, "right"), diagramRow(2, 5), diagramRow(3, 3)},
                             limits(NumberOrNA::na(), NumberOrNA::na()), 7.75);
  const DiagramLayout layout = layoutChainDiagram(model);
  const SvgElement* label = textReading(svg, "\u03a3 = 7.750Accumulated sum");
  ASSERT_NE(label, nullptr);
  EXPECT_DOUBLE_EQ(numberAttribute(*label, "x"), (layout.scale(0) + layout.scale(8.25)) / 2);
}

// The points of a polygon, as (x, y) pairs.
std::vector<std::pair<double, double>> polygonPoints(const SvgElement& polygon) {
  // Reads x, one separator character and y in turn. Reading stops at the first pair that fails,
  // and a polygon without points gives no pairs.
  std::vector<std::pair<double, double>> points;
  std::istringstream in(polygon.attribute("points").value_or(""));
  double x = 0, y = 0;
  char comma = 0;
  while (in >> x >> comma >> y) points.emplace_back(x, y);
  return points;
}

TEST(ChainDiagramDrawing, ShiftedPairConnectorPointsFromTheFirstToTheSecondCentre) {
  // The pair starts at S = 5 mm after a linear row; its centres lie d = 0.25 mm apart.
  struct Case {
    const char* align;
    const char* order;
    double toMm;  // the second centre; the arrow starts at S
  };
  // With the pair after a 5 mm row, hole-first left and shaft-first right put the second centre
  // 0.25 mm before S; the other two orders put it 0.25 mm after S.
  for (const Case c : {Case{"left", "hole-first", 4.75}, Case{"left", "shaft-first", 5.25},
                       Case{"right", "hole-first", 5.25}, Case{"right", "shaft-first", 4.75}}) {
    const ChainDiagramInput input =
        inputOf({diagramRow(1, 5), diagramPair(10, 9.5, c.align, c.order), diagramRow(3, 3)},
                limits(NumberOrNA::na(), NumberOrNA::na()));
    const DiagramLayout layout = layoutChainDiagram(
        buildChainDiagramModel(input.chainRows, input.specification, input.analysis.nominalGap));
    const double fromX = layout.scale(5);
    const double toX = layout.scale(c.toMm);
    const SvgElement svg = drawn(input);

    const auto connectors = elementsWhere(
        svg, [](const SvgElement& e) { return e.attribute("stroke-dasharray") == "2 2"; });
    ASSERT_EQ(connectors.size(), 1u) << c.align << " " << c.order;
    const double cy = numberAttribute(*connectors[0], "y1");
    // Whichever way the arrow points, the connector line is written from the smaller x to the
    // larger.
    EXPECT_DOUBLE_EQ(numberAttribute(*connectors[0], "x1"), std::min(fromX, toX));
    EXPECT_DOUBLE_EQ(numberAttribute(*connectors[0], "x2"), std::max(fromX, toX));

    // The connector's arrowhead is the one polygon on its line: its tip on the second centre,
    // its back 5 units towards the first.
    const auto heads = elementsWhere(svg, [&](const SvgElement& e) {
      if (e.tag() != "polygon") return false;
      const auto points = polygonPoints(e);
      return !points.empty() && points[0].second == cy;
    });
    ASSERT_EQ(heads.size(), 1u) << c.align << " " << c.order;
    const auto points = polygonPoints(*heads[0]);
    ASSERT_EQ(points.size(), 3u);
    // The back lies 5 units towards the first centre. For a second centre left of S the back is
    // toX + 5.
    const double back = toX > fromX ? toX - 5 : toX + 5;
    EXPECT_DOUBLE_EQ(points[0].first, toX) << c.align << " " << c.order;
    EXPECT_DOUBLE_EQ(points[1].first, back) << c.align << " " << c.order;
    EXPECT_DOUBLE_EQ(points[2].first, back) << c.align << " " << c.order;
  }
}

TEST(ChainDiagramDrawing, PairWithoutNominalsDrawsTheSmallestGlyph) {
  struct Case {
    const char* align;
    double shaftLeftFromHoleLeft;
  };
  // Without nominals the glyph falls back to a hole 4 wide and a shaft 2 wide. Left, right and
  // centre alignment put the shaft 0, 2 and 1 units from the hole's left edge.
  for (const Case c : {Case{"left", 0}, Case{"right", 2}, Case{"center", 1}}) {
    const SvgElement svg =
        drawn(inputOf({diagramPair(std::nullopt, std::nullopt, c.align, "hole-first", "D")},
                      limits(NumberOrNA::na(), NumberOrNA::na())));
    const auto rects = elementsTagged(svg, "rect");
    ASSERT_EQ(rects.size(), 2u);
    // The shaft is drawn before the hole.
    const SvgElement& shaft = *rects[0];
    const SvgElement& hole = *rects[1];
    EXPECT_EQ(hole.attribute("width"), "4") << c.align;
    EXPECT_EQ(shaft.attribute("width"), "2") << c.align;
    EXPECT_EQ(numberAttribute(shaft, "x") - numberAttribute(hole, "x"), c.shaftLeftFromHoleLeft)
        << c.align;
    EXPECT_EQ(shaft.attribute("fill"), "url(#diagHatchPos)");
    EXPECT_NE(textReading(svg, "D=0"), nullptr);
  }
}

TEST(ChainDiagramDrawing, ShaftShareOfTheHoleIsClamped) {
  struct Case {
    double hole;
    double shaft;
    double width;
  };
  // The shaft's width is its share of the hole times 100, held between 12 and 92. A share of 1/100
  // gives 1 and is raised to 12, 10/5 gives 200 and is lowered to 92, and 5/10 gives 50 unchanged.
  // The fourth element keeps stroke width 1.25 in each case.
  for (const Case c : {Case{100, 1, 12}, Case{5, 10, 92}, Case{10, 5, 50}}) {
    SvgElements out;
    appendHoleShaftGlyph(out, {200, 50, 100, "left", c.hole, c.shaft});
    EXPECT_DOUBLE_EQ(numberAttribute(out[0], "width"), c.width) << c.hole << "/" << c.shaft;
    EXPECT_EQ(out[3].attribute("stroke-width"), "1.25");
  }
}

TEST(ChainDiagramDrawing, SummaryOfAChainBackAtItsOriginIsEightUnitsLong) {
  // The chain goes 5 forward and 5 back, so it ends at the origin; the summary line is still drawn
  // 8 units long, from x 20 to 28.
  const SvgElement svg =
      drawn(inputOf({diagramRow(1, 5), diagramRow(2, 5, -1)}, limits(NumberOrNA::na(), 5)));
  EXPECT_EQ(linesAt(svg, {20, 84, 28, 84}).size(), 1u);
  // Centred on the origin its label would start left of the drawing: it moves right until it
  // stands the gap between two texts off the drawing's left edge.
  const double width = textAdvance("\u03a3 = 0", DrawingFont::Monospace, 8) + 3 +
                       textAdvance("Accumulated sum", DrawingFont::Monospace, 8);
  expectAt(textReading(svg, "\u03a3 = 0Accumulated sum"), kLabelGap + width / 2, 77);
}

TEST(ChainDiagramDrawing, ChineseTextsAndLimitWords) {
  // The Chinese locale changes the aria label, the summary word and the caption's first word. LL
  // and UL stay as they are, and -1 keeps the ASCII hyphen, unlike the U+2212 used in row labels.
  const SvgElement svg = drawn(inputOf({diagramRow(1, 10)}, limits(-1, 1), "zh-CN"));
  EXPECT_EQ(svg.attribute("aria-label"), "\u5c3a\u5bf8\u94fe\u793a\u610f\u56fe");
  EXPECT_NE(textReading(svg, "\u03a3 = 10\u53e0\u7b97\u548c"), nullptr);
  EXPECT_NE(textReading(svg, "LL -1"), nullptr);
  EXPECT_NE(textReading(svg, "UL 1"), nullptr);
  const auto texts = elementsTagged(svg, "text");
  EXPECT_EQ(textContent(*texts.back()).rfind("\u6781\u503c \u00b1", 0), 0u);
}

TEST(ChainDiagramMarkup, IsNothingForAnEmptyChain) {
  // A chain whose only row has no nominal, or a chain with no rows, renders to no markup at all
  // rather than to an empty drawing.
  EXPECT_EQ(renderChainDiagramMarkup(inputOf({diagramRow(1, std::nullopt)}, limits(-1, 1))),
            std::nullopt);
  EXPECT_EQ(renderChainDiagramMarkup(inputOf({}, limits(-1, 1))), std::nullopt);
}

TEST(ChainDiagramMarkup, EscapesUserTextAndLeavesNoWhitespaceBetweenElements) {
  // The part code and the pair code carry every character that needs escaping. Both must appear
  // escaped inside their label texts, and no raw tag may survive.
  const std::optional<std::string> markup = renderChainDiagramMarkup(
      inputOf({diagramRow(1, 10, 1, "<b>&\"x'"), diagramPair(3.4, 3, "left", "hole-first", "<")},
              limits(-1, 1)));
  ASSERT_TRUE(markup.has_value());
  EXPECT_NE(markup->find(">&lt;b&gt;&amp;&quot;x&#x27;=10</text>"), std::string::npos);
  EXPECT_NE(markup->find(">&lt;= \u00d83.400/\u00d83</text>"), std::string::npos);
  EXPECT_EQ(markup->find("<b>"), std::string::npos);
  // Elements are written with closing tags, never self-closed, and with nothing between them, not
  // even a newline.
  EXPECT_EQ(markup->find("/>"), std::string::npos);
  EXPECT_EQ(markup->find('\n'), std::string::npos);
  EXPECT_EQ(markup->find("> <"), std::string::npos);
  // The root starts with the namespace and a view box 520 wide; its height depends on the rows.
  EXPECT_EQ(markup->rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 520 ", 0), 0u);
}

TEST(ChainDiagramParts, AreTheWholeDrawingWithItsCaptionApart) {
  // One Latin linear chain with both limits, and one Chinese chain with a shifted pair and only
  // the upper limit.
  const ChainDiagramInput inputs[] = {
      inputOf({diagramRow(1, 10), diagramRow(2, 4, -1)}, limits(5, 7)),
      inputOf({diagramPair(10, 9.5, "right", "hole-first", "H"), diagramRow(2, 5)},
              limits(NumberOrNA::na(), 7), "zh-CN"),
  };
  for (const ChainDiagramInput& input : inputs) {
    const std::optional<SvgElement> whole = chainDiagramSvg(input);
    std::optional<ChainDiagramParts> parts = chainDiagramParts(input);
    ASSERT_TRUE(whole.has_value() && parts.has_value());
    // The svg part carries its width and height as attributes, formatted by jsNumberText.
    EXPECT_EQ(parts->svg.attribute("width"), jsNumberText(parts->width));
    EXPECT_EQ(parts->svg.attribute("height"), jsNumberText(parts->height));
    // The caption is rebuilt at the parts' width. Adding it back into the svg part must reproduce
    // the whole drawing's markup exactly, so in the whole drawing the caption is the last child.
    const DiagramCaption caption = chainDiagramCaption(input.analysis, parts->width, input.locale);
    EXPECT_EQ(parts->caption.text(), caption.text);
    EXPECT_EQ(parts->caption.attribute("font-size"), jsNumberText(caption.fontSize));
    parts->svg.add(parts->caption);
    EXPECT_EQ(writeMarkup(parts->svg), writeMarkup(*whole));
  }
  // No rows give no parts.
  EXPECT_FALSE(chainDiagramParts(inputOf({}, limits(-1, 1))).has_value());
}

TEST(ChainDiagramCaption, PrintsBothTolerancesOrNA) {
  // The caption prints the second and third analysis values to three decimals, or NA for a missing
  // one; the first value does not appear.
  EXPECT_EQ(chainDiagramCaption({0, 0.25, 0.1234}, kDiagramWidth, "en-US").text,
            "Worst-case \u00b10.250 \u00b7 RSS \u00b10.123");
  EXPECT_EQ(chainDiagramCaption({0, std::nullopt, 0.5}, kDiagramWidth, "zh-CN").text,
            "\u6781\u503c NA \u00b7 RSS \u00b10.500");
}

TEST(ChainDiagramCaption, ShrinksWhenItsTolerancesOutgrowTheWidth) {
  // Narrowing the width to 120 keeps the caption text and lowers only its font size.
  const DiagramAnalysis analysis{0, 123456789.125, 98765432.5};
  const DiagramCaption wide = chainDiagramCaption(analysis, kDiagramWidth, "en-US");
  const DiagramCaption narrow = chainDiagramCaption(analysis, 120, "en-US");
  EXPECT_EQ(wide.text, narrow.text);
  EXPECT_LT(narrow.fontSize, wide.fontSize);
}

// The seed chain of a new project, as the store holds it.
ChainDiagramInput seedInput(const std::string& locale) {
  // The seed rows take their random values from the fixture's counting source. Rows and
  // specification pass through the same readers that stored data goes through.
  testing::CountingRandomSource random;
  const ChainWorkingCopy copy{
      {}, readSpecification(defaultSpecification()), readChainRows(seedChainRows(locale, random))};
  return {copy.chainRows, copy.specification, diagramAnalysis(analyzeChain(copy)), locale};
}

TEST(ChainDiagramMarkup, SeedChainMatchesTheReviewedDrawing) {
  for (const std::string locale : {"en-US", "zh-CN"}) {
    const std::string name = "seed-diagram." + locale + ".svg";
    const std::optional<std::string> markup = renderChainDiagramMarkup(seedInput(locale));
    ASSERT_TRUE(markup.has_value());
    const std::string expected = testing::readFixture(name);
    // On a mismatch, this run's markup is written to the test temp directory under the fixture's
    // name. There it can be compared, or can replace the fixture after review. The check compares
    // whole strings, so the failure message stays short.
    if (*markup != expected) {
      std::ofstream(::testing::TempDir() + name) << *markup;  // to compare, or review and replace
    }
    EXPECT_TRUE(*markup == expected)
        << name << " differs; this run's drawing is in " << ::testing::TempDir();
  }
}

}  // namespace
}  // namespace quorvel
