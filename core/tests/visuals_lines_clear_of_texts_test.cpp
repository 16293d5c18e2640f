#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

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

// What a drawing paints, in painting order: the area each stroke of a line, outline, arrowhead
// or hatching covers, the opaque areas (blocks and the paper-coloured plates), and the texts.
struct Painted {
  enum Kind { Stroke, Plate, Text } kind;
  Area area;
  std::string what;
};

double strokeWidthOf(const SvgElement& element) {
  return element.attribute("stroke-width") ? numberAttribute(element, "stroke-width") : 1;
}

Area strokeOf(double x1, double y1, double x2, double y2, double width) {
  const double half = width / 2;
  return {std::min(x1, x2) - half, std::min(y1, y2) - half, std::max(x1, x2) + half,
          std::max(y1, y2) + half};
}

std::vector<double> numbersIn(std::string text) {
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream in(text);
  std::vector<double> numbers;
  for (double n = 0; in >> n;) numbers.push_back(n);
  return numbers;
}

void collect(const SvgElement& element, std::vector<Painted>& out) {
  const std::string_view tag = element.tag();
  if (tag == "defs") return;
  const std::string markup = std::string(tag) + element.attributeMarkup();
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
    if (x1 == x2) area.top = std::min(y1, y2), area.bottom = std::max(y1, y2);
    if (y1 == y2) area.left = std::min(x1, x2), area.right = std::max(x1, x2);
    out.push_back({Painted::Stroke, area, markup});
  }
  if (tag == "polygon") {
    const std::vector<double> points = numbersIn(element.attribute("points").value_or(""));
    Area area{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
      area = {std::min(area.left, points[i]), std::min(area.top, points[i + 1]),
              std::max(area.right, points[i]), std::max(area.bottom, points[i + 1])};
    }
    out.push_back({Painted::Stroke, area, markup});
  }
  if (tag == "rect") {
    const double x = numberAttribute(element, "x"), y = numberAttribute(element, "y");
    const double r = x + numberAttribute(element, "width");
    const double b = y + numberAttribute(element, "height");
    const std::string fill = element.attribute("fill").value_or("black");
    const std::string stroke = element.attribute("stroke").value_or("none");
    const double w = stroke == "none" ? 0 : strokeWidthOf(element);
    if (fill.rfind("url(", 0) == 0) {
      out.push_back({Painted::Stroke, {x, y, r, b}, markup});  // hatching
    } else if (fill != "none") {
      // Opaque: it hides what it is painted over, as the paper's plates do.
      out.push_back({Painted::Plate, {x - w / 2, y - w / 2, r + w / 2, b + w / 2}, markup});
    }
    if (stroke != "none") {
      for (const Area& edge : {strokeOf(x, y, r, y, w), strokeOf(r, y, r, b, w),
                               strokeOf(x, b, r, b, w), strokeOf(x, y, x, b, w)}) {
        out.push_back({Painted::Stroke, edge, markup});
      }
    }
  }
  for (const SvgElement& child : element.children()) collect(child, out);
}

constexpr double e = 1e-9;

bool overlap(const Area& a, const Area& b) {
  return a.left < b.right - e && b.left < a.right - e && a.top < b.bottom - e &&
         b.top < a.bottom - e;
}

bool covers(const Area& plate, const Area& a) {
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
      const Area crossed{std::max(stroke.left, text.left), std::max(stroke.top, text.top),
                         std::min(stroke.right, text.right), std::min(stroke.bottom, text.bottom)};
      bool guarded = false;
      for (std::size_t p = l + 1; p < t && !guarded; ++p) {
        guarded = painted[p].kind == Painted::Plate && covers(painted[p].area, crossed);
      }
      EXPECT_TRUE(guarded) << drawing << ": " << painted[l].what << " through " << painted[t].what;
    }
  }
}

// The report's drawing and the screen's (the same drawing, its caption apart).
void expectDrawingsClear(const testing::ChainCase& chain, const std::string& locale) {
  const ChainDiagramInput input = testing::diagramInputOf(chain, locale);
  const std::string name = chain.name + ", " + locale;
  if (const std::optional<SvgElement> svg = chainDiagramSvg(input)) {
    expectNoLineThroughTexts(*svg, name + ", report");
  }
  if (const std::optional<ChainDiagramParts> parts = chainDiagramParts(input)) {
    expectNoLineThroughTexts(parts->svg, name + ", screen");
  }
}

TEST(DiagramLines, RunThroughNoTextOfTheLabelChains) {
  for (const std::string locale : {"en-US", "zh-CN"}) {
    for (const testing::ChainCase& chain : testing::allChains(locale)) {
      expectDrawingsClear(chain, locale);
    }
  }
}

TEST(DiagramLines, RunThroughNoTextOfVariedChains) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    for (const std::string locale : {"en-US", "zh-CN"}) {
      expectDrawingsClear(testing::variedChain(seed), locale);
    }
    if (::testing::Test::HasFailure()) break;  // one chain's failures tell the story
  }
}

}  // namespace
}  // namespace quorvel
