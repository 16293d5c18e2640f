/*
 * Checks that no stroke of a chain diagram runs through a text unless an opaque plate painted
 * between them hides the crossing. collect flattens an SVG tree into painted areas in document
 * order, taken as painting order: strokes as bounding boxes, filled rects as plates, and texts as
 * boxes from boxOf. expectNoLineThroughTexts demands, for each stroke overlapping a text, a plate
 * after the stroke and before the text that covers the overlap. Separate tests pin svgLineClearOf
 * and appendPlatesUnder, and then the diagrams of fixed and seeded chains are swept in two
 * locales.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "visuals/diagram_clearance.hpp"
#include "visuals/diagram_drawing.hpp"
#include "visuals/diagram_elements.hpp"
#include "visuals_chains.hpp"
#include "visuals_fixtures.hpp"
#include "visuals_text_boxes.hpp"

namespace quorvel {
namespace {

using testing::boxOf;
using testing::describe;
using testing::numberAttribute;
using testing::TextBox;

struct Area {
  double left, top, right, bottom;
};

// What a drawing paints, in painting order: the area each stroke of a line, outline, arrowhead,
// dot or hatching covers, the opaque areas (blocks and the paper-coloured plates), and the texts.
struct Painted {
  // Only Stroke areas are tested against texts. Plates only excuse a crossing, and texts are never
  // tested against each other.
  enum Kind { Stroke, Plate, Text } kind;
  Area area;
  std::string what;
};

double strokeWidthOf(const SvgElement& element) {
  // An absent stroke-width counts as 1, the SVG default.
  return element.attribute("stroke-width") ? numberAttribute(element, "stroke-width") : 1;
}

Area strokeOf(double x1, double y1, double x2, double y2, double width) {
  // The box grows by half the width on every side. A line from (10,0) to (10,100) of width 1 spans
  // 9.5 to 10.5 across and -0.5 to 100.5 down before collect trims its ends.
  const double half = width / 2;
  return {std::min(x1, x2) - half, std::min(y1, y2) - half, std::max(x1, x2) + half,
          std::max(y1, y2) + half};
}

std::vector<double> numbersIn(std::string text) {
  // Commas become spaces, so "1,2 3,4" reads as 1 2 3 4. Reading stops at the first token that is
  // not a number.
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream in(text);
  std::vector<double> numbers;
  for (double n = 0; in >> n;) numbers.push_back(n);
  return numbers;
}

void collect(const SvgElement& element, std::vector<Painted>& out) {
  const std::string_view tag = element.tag();
  // defs are not painted where they stand, so their whole subtree is skipped.
  if (tag == "defs") return;
  const std::string markup = std::string(tag) + element.attributeMarkup();
  // boxOf already measures a text's spans, so a text returns without walking its children.
  if (tag == "text") {
    const TextBox box = boxOf(element);
    out.push_back({Painted::Text, {box.left, box.top, box.right, box.bottom}, describe(box)});
    return;
  }
  if (tag == "line") {
    // The butt ends of a line reach no further than its end points along it.
    const double x1 = numberAttribute(element, "x1"), y1 = numberAttribute(element, "y1");
    const double x2 = numberAttribute(element, "x2"), y2 = numberAttribute(element, "y2");
    const double w = strokeWidthOf(element);
    Area area = strokeOf(x1, y1, x2, y2, w);
    // Axis-aligned lines keep their butt ends: a vertical one is widened only across and a level
    // one only in height. A slanted line keeps the fully grown box.
    if (x1 == x2) area.top = std::min(y1, y2), area.bottom = std::max(y1, y2);
    if (y1 == y2) area.left = std::min(x1, x2), area.right = std::max(x1, x2);
    out.push_back({Painted::Stroke, area, markup});
  }
  if (tag == "polygon") {
    const std::vector<double> points = numbersIn(element.attribute("points").value_or(""));
    // The area starts inverted so the first point sets every side. A polygon with no points keeps
    // the inverted area, which overlaps nothing.
    Area area{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    // Points are read as x,y pairs, and a trailing odd number is ignored. No stroke width is added
    // to the outline.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
      area = {std::min(area.left, points[i]), std::min(area.top, points[i + 1]),
              std::max(area.right, points[i]), std::max(area.bottom, points[i + 1])};
    }
    out.push_back({Painted::Stroke, area, markup});
  }
  if (tag == "circle") {
    const double cx = numberAttribute(element, "cx"), cy = numberAttribute(element, "cy");
    const double r = numberAttribute(element, "r");
    // A dot's area is its circle's bounding square, without any stroke.
    out.push_back({Painted::Stroke, {cx - r, cy - r, cx + r, cy + r}, markup});
  }
  if (tag == "rect") {
    const double x = numberAttribute(element, "x"), y = numberAttribute(element, "y");
    const double r = x + numberAttribute(element, "width");
    const double b = y + numberAttribute(element, "height");
    // A missing fill counts as black and a missing stroke as none, the SVG defaults.
    const std::string fill = element.attribute("fill").value_or("black");
    const std::string stroke = element.attribute("stroke").value_or("none");
    const double w = stroke == "none" ? 0 : strokeWidthOf(element);
    // A url(...) fill is a pattern, so its area counts as a stroke. A solid fill makes a plate
    // grown by half the stroke width.
    if (fill.rfind("url(", 0) == 0) {
      out.push_back({Painted::Stroke, {x, y, r, b}, markup});  // hatching
    } else if (fill != "none") {
      // Opaque: it hides what it is painted over, as the paper's plates do.
      out.push_back({Painted::Plate, {x - w / 2, y - w / 2, r + w / 2, b + w / 2}, markup});
    }
    if (stroke != "none") {
      // Each edge is a stroke of its own, so a text inside the fill but clear of the edges is not
      // flagged by the outline.
      for (const Area& edge : {strokeOf(x, y, r, y, w), strokeOf(r, y, r, b, w),
                               strokeOf(x, b, r, b, w), strokeOf(x, y, x, b, w)}) {
        out.push_back({Painted::Stroke, edge, markup});
      }
    }
  }
  // Children come after their parent, which keeps document order as painting order.
  for (const SvgElement& child : element.children()) collect(child, out);
}

// The tolerance lets areas that only touch count as clear, and lets covers absorb rounding.
constexpr double e = 1e-9;

bool overlap(const Area& a, const Area& b) {
  // The overlap test has a margin, so boxes that share an edge do not overlap. A text starting at
  // 10.5 beside a stroke ending at 10.5 is one such case.
  return a.left < b.right - e && b.left < a.right - e && a.top < b.bottom - e &&
         b.top < a.bottom - e;
}

bool covers(const Area& plate, const Area& a) {
  // The plate must contain a to within e on each side.
  return plate.left <= a.left + e && plate.right >= a.right - e && plate.top <= a.top + e &&
         plate.bottom >= a.bottom - e;
}

// No stroke runs over a text unless an opaque area painted between them covers the part it
// crosses.
void expectNoLineThroughTexts(const SvgElement& svg, const std::string& drawing) {
  std::vector<Painted> painted;
  collect(svg, painted);
  for (std::size_t t = 0; t < painted.size(); ++t) {
    if (painted[t].kind != Painted::Text) continue;
    const Area& text = painted[t].area;
    for (std::size_t l = 0; l < painted.size(); ++l) {
      if (painted[l].kind != Painted::Stroke || !overlap(painted[l].area, text)) continue;
      const Area& stroke = painted[l].area;
      // crossed is the intersection, so a plate need only hide the part of the stroke that lies
      // over the text.
      const Area crossed{std::max(stroke.left, text.left), std::max(stroke.top, text.top),
                         std::min(stroke.right, text.right), std::min(stroke.bottom, text.bottom)};
      bool guarded = false;
      // Only plates after the stroke and before the text count. A plate under the stroke would be
      // painted over, and one over the text would hide the text.
      for (std::size_t p = l + 1; p < t && !guarded; ++p) {
        guarded = painted[p].kind == Painted::Plate && covers(painted[p].area, crossed);
      }
      EXPECT_TRUE(guarded) << drawing << ": " << painted[l].what << " through " << painted[t].what;
    }
  }
}

struct Piece {
  double x1, y1, x2, y2;
};

std::vector<Piece> piecesOf(const SvgElements& lines) {
  std::vector<Piece> pieces;
  for (const SvgElement& line : lines) {
    pieces.push_back({numberAttribute(line, "x1"), numberAttribute(line, "y1"),
                      numberAttribute(line, "x2"), numberAttribute(line, "y2")});
  }
  return pieces;
}

// Pieces are compared exactly, so the expected ends in the cases must equal the computed doubles.
bool operator==(const Piece& a, const Piece& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

std::ostream& operator<<(std::ostream& out, const Piece& p) {
  return out << "(" << p.x1 << ", " << p.y1 << ") → (" << p.x2 << ", " << p.y2 << ")";
}

// A line keeps 1 unit off each text it would cross, each piece running the way the line does;
// texts beside it, even touching its stroke's edge, leave it whole.
TEST(LineClearance, BreaksALineAroundTheTextsItCrosses) {
  struct Case {
    const char* what;
    Piece line;
    std::vector<quorvel::TextBox> texts;
    std::vector<Piece> pieces;
  };
  // This box runs 5 to 15 across and 40 to 50 down, crossing the line at x 10.
  const quorvel::TextBox across{5, 40, 15, 50};
  // With a 1-unit gap, a text from 40 to 50 breaks a line from 0 to 100 into 0 to 39 and 51 to
  // 100. A text starting at 10.5 only touches the width-1 stroke's edge and leaves the line whole.
  const std::vector<Case> cases = {
      {"no text", {10, 0, 10, 100}, {}, {{10, 0, 10, 100}}},
      {"a text touching the stroke", {10, 0, 10, 100}, {{10.5, 40, 20, 50}}, {{10, 0, 10, 100}}},
      {"a text past its end", {10, 0, 10, 100}, {{5, 100, 15, 110}}, {{10, 0, 10, 100}}},
      {"one text", {10, 0, 10, 100}, {across}, {{10, 0, 10, 39}, {10, 51, 10, 100}}},
      {"upwards", {10, 100, 10, 0}, {across}, {{10, 100, 10, 51}, {10, 39, 10, 0}}},
      {"texts over each other",
       {10, 0, 10, 100},
       {{5, 45, 15, 60}, across},
       {{10, 0, 10, 39}, {10, 61, 10, 100}}},
      {"a text over its start", {10, 0, 10, 100}, {{5, -5, 15, 10}}, {{10, 11, 10, 100}}},
      {"a level line", {0, 5, 100, 5}, {{20, 0, 30, 10}}, {{0, 5, 19, 5}, {31, 5, 100, 5}}},
  };
  for (const Case& c : cases) {
    // Every piece must keep the colour, width and dash pattern passed in, which is why the dash
    // array is checked on each one.
    const SvgElements lines =
        svgLineClearOf(c.texts, c.line.x1, c.line.y1, c.line.x2, c.line.y2, "#737373", 1, "3 3");
    EXPECT_EQ(piecesOf(lines), c.pieces) << c.what;
    for (const SvgElement& line : lines) {
      EXPECT_EQ(line.attribute("stroke-dasharray"), "3 3") << c.what;
    }
  }
}

// Plates cover a block's outline (100 to 110 across, 0 to 12 down, a stroke of 1) where a text
// stands over it, and nothing of the block's fill but what its stroke covers.
TEST(LineClearance, CoversAnOutlineUnderTheTextStandingOverIt) {
  struct Case {
    const char* what;
    quorvel::TextBox text;
    std::vector<Area> plates;
  };
  // Each plate runs from the text's edge to the inner side of the outline's half-unit stroke. A
  // text over the right side, 105 to 120, gets a plate from 109.5 to 120, and its part over the
  // fill, 105 to 109.5, stays bare.
  const std::vector<Case> cases = {
      {"inside the fill", {102, 2, 108, 10}, {}},
      {"beside the block", {111, 2, 130, 10}, {}},
      {"over both sides", {90, 2, 120, 10}, {{90, 2, 100.5, 10}, {109.5, 2, 120, 10}}},
      {"over the right side", {105, 2, 120, 10}, {{109.5, 2, 120, 10}}},
      {"over the top", {102, -4, 108, 3}, {{102, -4, 108, 0.5}}},
  };
  for (const Case& c : cases) {
    SvgElements plates;
    appendPlatesUnder(plates, c.text, 100, 0, 10, 12);
    ASSERT_EQ(plates.size(), c.plates.size()) << c.what;
    for (std::size_t i = 0; i < plates.size(); ++i) {
      const SvgElement& plate = plates[i];
      const double x = numberAttribute(plate, "x"), y = numberAttribute(plate, "y");
      const Area area{x, y, x + numberAttribute(plate, "width"),
                      y + numberAttribute(plate, "height")};
      // covers in both directions means the two areas are equal to within e.
      EXPECT_TRUE(covers(area, c.plates[i]) && covers(c.plates[i], area)) << c.what << " " << i;
      EXPECT_EQ(plate.attribute("fill"), std::string(diagramColors.paper)) << c.what;
    }
  }
}

// The report's drawing and the screen's (the same drawing, its caption apart).
void expectDrawingsClear(const testing::ChainCase& chain, const std::string& locale) {
  const ChainDiagramInput input = testing::diagramInputOf(chain, locale);
  const std::string name = chain.name + ", " + locale;
  // Either form of the drawing may be absent for a chain, and only those drawn are checked.
  if (const std::optional<SvgElement> svg = chainDiagramSvg(input)) {
    expectNoLineThroughTexts(*svg, name + ", report");
  }
  if (const std::optional<ChainDiagramParts> parts = chainDiagramParts(input)) {
    expectNoLineThroughTexts(parts->svg, name + ", screen");
  }
}

TEST(DiagramLines, RunThroughNoTextOfTheLabelChains) {
  // Each chain is drawn and checked in both locales, since each locale's drawing is built and
  // measured on its own.
  for (const std::string locale : {"en-US", "zh-CN"}) {
    for (const testing::ChainCase& chain : testing::allChains(locale)) {
      expectDrawingsClear(chain, locale);
    }
  }
}

TEST(DiagramLines, RunThroughNoTextOfVariedChains) {
  // The test sweeps 400 seeds in two locales. A failure names the chain "varied N", which rebuilds
  // the same chain.
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    for (const std::string locale : {"en-US", "zh-CN"}) {
      expectDrawingsClear(testing::variedChain(seed), locale);
    }
    if (::testing::Test::HasFailure()) break;  // one chain's failures tell the story
  }
}

}  // namespace
}  // namespace quorvel
