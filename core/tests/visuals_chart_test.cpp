/*
 * Tests the distribution chart from numbers to drawing. buildDistributionGeometry maps mean ± 4σ,
 * or further out to reach far limits, onto x from 14 to 306 over a base line at y 124. It splits
 * the sampled curve into red and green areas at the target lines and places the capability
 * markers. renderDistributionChartSvg writes these as standalone SVG lines, and
 * distributionChartView gives the on-screen form with theme colours and labels placed for a pixel
 * width. Small helpers build analyses, read path ends and count substrings, so the tests can state
 * exact positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "visuals/chart_geometry.hpp"
#include "visuals/chart_labels.hpp"
#include "visuals/chart_svg.hpp"

namespace quorvel {
namespace {

const NumberOrNA kNA = NumberOrNA::na();

// Builds an analysis of mean, total sigma, Cpk and target Cpk, with a target of 1.5 unless one is
// given.
ChartAnalysis stats(double mean, double sigma, NumberOrNA cpk, double target = 1.5) {
  return {mean, sigma, cpk, target};
}

// Fails the test when no geometry is built, but returns an empty one so the test can go on.
DistributionGeometry geometryOf(const ChartAnalysis& analysis, NumberOrNA lower, NumberOrNA upper) {
  std::optional<DistributionGeometry> geometry = buildDistributionGeometry(analysis, lower, upper);
  EXPECT_TRUE(geometry.has_value());
  return geometry ? *geometry : DistributionGeometry{};
}

// Maps a value to its chart x for a value range from xMin to xMax, so expectations can be computed
// from the limits.
double x(double value, double xMin, double xMax) {
  return ChartMapping{xMin, xMax - xMin, 0, 1}.x(value);
}

// "M a b L … L c d Z": the first and the last x of a path.
std::pair<double, double> pathEnds(const std::string& path) {
  // Tokens 1 and size − 3 are the x after M and the x of the last L point, since the path ends
  // with that point's y and Z.
  std::istringstream in(path);
  std::string token;
  std::vector<std::string> tokens;
  while (in >> token) tokens.push_back(token);
  return {std::stod(tokens.at(1)), std::stod(tokens.at(tokens.size() - 3))};
}

std::size_t count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  // Searching again from at + 1 also counts overlapping occurrences.
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++n;
  }
  return n;
}

TEST(DistributionGeometry, CentredProcessBetweenTwoLimits) {
  // Here the range is −4 to 4, so one unit is 292 / 8 = 36.5. The mean sits at 160, the limits ±2
  // at 87 and 233, ±3σ at 50.5 and 269.5, and the target lines at ±2 / 1.5 = ±1.3333, that is at
  // 111.3333 and 208.6667.
  const DistributionGeometry g = geometryOf(stats(0, 1, 0.6667), -2, 2);
  EXPECT_EQ(g.baseY, 124);
  EXPECT_EQ(g.meanX, 160);
  EXPECT_EQ(g.lowerX, 87);
  EXPECT_EQ(g.upperX, 233);
  ASSERT_TRUE(g.capabilityMarkers.has_value());
  const CapabilityMarkers& m = *g.capabilityMarkers;
  EXPECT_EQ(m.minus3SigmaX, 50.5);
  EXPECT_EQ(m.plus3SigmaX, 269.5);
  EXPECT_NEAR(*m.targetLowerX, 111.3333, 1e-4);
  EXPECT_NEAR(*m.targetUpperX, 208.6667, 1e-4);
  EXPECT_EQ(m.limitingSide, "lower");  // a tie
  EXPECT_EQ(m.cpk, 0.6667);
  EXPECT_EQ(m.targetCpk, 1.5);

  // 81 samples, the limits on samples 20 and 60, one more point for each bound.
  EXPECT_EQ(count(g.area, " L "), 83u + 1);
  // The limits fall on samples and add no point, while the two target lines add one each. The
  // closing L back to the base line is the extra 1, and the path starts and ends on the base line
  // at the plot's edges.
  EXPECT_EQ(g.area.rfind("M 14 124 L 14 ", 0), 0u);
  EXPECT_EQ(g.area.substr(g.area.size() - 11), "L 306 124 Z");
  ASSERT_TRUE(g.leftArea && g.centerArea && g.rightArea);
  // The three areas meet at the target lines, not at the limits.
  EXPECT_EQ(pathEnds(*g.leftArea).first, 14);
  EXPECT_EQ(pathEnds(*g.leftArea).second, *m.targetLowerX);
  EXPECT_EQ(pathEnds(*g.centerArea), std::make_pair(*m.targetLowerX, *m.targetUpperX));
  EXPECT_EQ(pathEnds(*g.rightArea), std::make_pair(*m.targetUpperX, 306.0));
}

TEST(DistributionGeometry, OnlyAnUpperLimit) {
  const DistributionGeometry g = geometryOf(stats(10, 1, 0.67), kNA, 12);
  ASSERT_TRUE(g.capabilityMarkers.has_value());
  const CapabilityMarkers& m = *g.capabilityMarkers;
  EXPECT_EQ(m.limitingSide, "upper");
  EXPECT_EQ(m.targetLowerX, std::nullopt);
  // The expected target line is the mean plus its distance to the limit divided by the target, 10
  // + 2 / 1.5, on a range of mean ± 4σ, which is 6 to 14.
  EXPECT_DOUBLE_EQ(*m.targetUpperX, x(10 + 2 / 1.5, 6, 14));
  EXPECT_EQ(g.leftArea, std::nullopt);
  ASSERT_TRUE(g.centerArea && g.rightArea);
  EXPECT_EQ(pathEnds(*g.centerArea), std::make_pair(14.0, *m.targetUpperX));
  EXPECT_EQ(pathEnds(*g.rightArea), std::make_pair(*m.targetUpperX, 306.0));

  const std::string text = capabilityMarkersSvg(m, g.baseY, "en-US");
  // The Cpk label stands at the upper target, the target label at the −3σ line.
  EXPECT_NE(
      text.find(
          "<text x=\"50.5\" y=\"146\" text-anchor=\"middle\" fill=\"#d97706\" font-size=\"7\" "
          "font-family=\"sans-serif\">Target Cpk 1.50</text>"),
      std::string::npos);
  // On the range 6 to 14, −3σ is 7 and lies at 14 + 36.5 = 50.5, the x of the target label above.
  EXPECT_EQ(m.minus3SigmaX, 50.5);
  EXPECT_NE(text.find(">Cpk 0.67</text>"), std::string::npos);
}

TEST(DistributionGeometry, FarOffLimitsShadeTheVisibleCurveRed) {
  // Both limits lie far above the whole curve, so all of it is red left area ending at the lower
  // target line, 10 / 1.5. The range reaches 11.5 to show the limits, and the SVG has one red fill
  // and no green one.
  const DistributionGeometry g = geometryOf(stats(0, 1, -3.3333), 10, 11);
  EXPECT_EQ(g.capabilityMarkers->limitingSide, "lower");
  EXPECT_EQ(g.centerArea, std::nullopt);  // everywhere lower than 1 unit
  EXPECT_EQ(g.rightArea, std::nullopt);
  ASSERT_TRUE(g.leftArea.has_value());
  EXPECT_EQ(pathEnds(*g.leftArea), std::make_pair(14.0, *g.capabilityMarkers->targetLowerX));
  EXPECT_DOUBLE_EQ(*g.capabilityMarkers->targetLowerX, x(10 / 1.5, -4, 11.5));
  const std::optional<std::string> svg = renderDistributionChartSvg(stats(0, 1, -3.3333), 10, 11);
  EXPECT_NE(svg->find(">Cpk -3.33</text>"), std::string::npos);
  EXPECT_EQ(count(*svg, "fill=\"#f87171\""), 1u);
  EXPECT_EQ(count(*svg, "fill=\"#bbf7d0\""), 0u);
}

TEST(DistributionGeometry, WithoutLimitsTheWholeCurveIsInSpec) {
  const DistributionGeometry g = geometryOf(stats(5, 0.5, kNA), kNA, kNA);
  EXPECT_EQ(g.capabilityMarkers, std::nullopt);
  EXPECT_EQ(g.leftArea, std::nullopt);
  EXPECT_EQ(g.rightArea, std::nullopt);
  ASSERT_TRUE(g.centerArea.has_value());
  EXPECT_EQ(pathEnds(*g.centerArea), std::make_pair(14.0, 306.0));
  const std::string svg = *renderDistributionChartSvg(stats(5, 0.5, kNA), kNA, kNA);
  // Without limits there are no limit groups, which are the SVG's <g> elements, and no dashed σ or
  // target lines.
  EXPECT_EQ(svg.find("<g>"), std::string::npos);
  EXPECT_EQ(svg.find("stroke-dasharray"), std::string::npos);
  EXPECT_NE(svg.find(">\u03bc 5</text>"), std::string::npos);
}

TEST(DistributionGeometry, NoChartWithoutAUsableMeanAndSigma) {
  const double inf = std::numeric_limits<double>::infinity();
  // A missing or infinite mean, or a sigma that is zero, negative, infinite or NaN, gives neither
  // geometry nor SVG.
  const ChartAnalysis cases[] = {
      {std::nullopt, 1, 1.0, 1.5}, {0.0, 0, 1.0, 1.5},   {0.0, -1, 1.0, 1.5},
      {0.0, inf, 1.0, 1.5},        {0.0, NAN, 1.0, 1.5}, {inf, 1, 1.0, 1.5},
  };
  for (const ChartAnalysis& analysis : cases) {
    EXPECT_EQ(buildDistributionGeometry(analysis, -1, 1), std::nullopt) << analysis.sigmaTotal;
    EXPECT_EQ(renderDistributionChartSvg(analysis, -1, 1), std::nullopt);
  }
}

TEST(CapabilityMarkers, TargetLinesCloseToTheirLimitsAreLeftOutButLabelsStay) {
  // With a target of 1 the target lines fall on the limits, 0 ± 2 / 1, at 87 and 233, so only
  // their lines go while their labels stay.
  const DistributionGeometry g = geometryOf(stats(0, 1, 0.6667, 1), -2, 2);
  const CapabilityMarkers& m = *g.capabilityMarkers;
  EXPECT_EQ(m.targetLowerX, 87);
  EXPECT_EQ(m.targetUpperX, 233);
  const std::string text = capabilityMarkersSvg(m, g.baseY, "en-US");
  EXPECT_EQ(text.find("#d97706\" stroke-width"), std::string::npos);  // no target line
  EXPECT_NE(text.find("<text x=\"233\" y=\"146\""), std::string::npos);
  EXPECT_NE(text.find("<text x=\"87\" y=\"146\""), std::string::npos);
  EXPECT_EQ(count(text, "\n"), 3u);  // two ±3σ lines and two labels

  // computeCapabilityMarkers gives nothing when the Cpk is NA or when neither limit is given.
  EXPECT_EQ(computeCapabilityMarkers(0, 1, -2, 2, kNA, 1.5, {-4, 8, 0, 1}, 87, 233), std::nullopt);
  EXPECT_EQ(computeCapabilityMarkers(0, 1, std::nullopt, std::nullopt, 1.0, 1.5, {-4, 8, 0, 1},
                                     std::nullopt, std::nullopt),
            std::nullopt);
  // A target that cannot place anything: no target positions, the given value in the label.
  const auto noTarget = computeCapabilityMarkers(0, 1, -2, 2, 1.0, 0.0, {-4, 8, 0, 1}, 87, 233);
  EXPECT_EQ(noTarget->targetLowerX, std::nullopt);
  EXPECT_EQ(noTarget->targetCpk, 0.0);
}

TEST(ChartPoints, BreakpointsJoinInsideTheRangeOnceAndInOrder) {
  const ChartMapping mapping{0, 2, 1, 1};
  std::vector<ChartPoint> points;
  for (const double v : {0.0, 1.0, 2.0}) points.push_back({v, mapping.x(v), mapping.curveY(v)});
  // Breakpoint −1 lies outside 0 to 2 and 2 is already the last sample; 1.5 given twice goes in
  // once, and 1 + 1e-13 is taken as sample 1. Only 0.5 and 1.5 are added, each with its own x and
  // curve y.
  const std::vector<ChartPoint> out =
      insertBreakpoints(points, {1.5, 1 + 1e-13, -1, 2, 0.5, 1.5}, mapping);
  std::vector<double> values;
  for (const ChartPoint& point : out) values.push_back(point.value);
  EXPECT_EQ(values, (std::vector<double>{0, 0.5, 1, 1.5, 2}));
  EXPECT_EQ(out[1].x, mapping.x(0.5));
  EXPECT_EQ(out[1].y, mapping.curveY(0.5));

  EXPECT_EQ(areaPath(out, 124, 5, 6, 0, 1), std::nullopt);  // no point there
  const std::vector<ChartPoint> flat = {{0, 14, 123.5}, {1, 20, 123.1}};
  // areaPath draws from the base line at the start x, through the points, back to the base at the
  // end x. It gives nothing when no point lies in the value range or when no point rises a full
  // unit above the base; 123 against 124 is exactly one unit and is drawn.
  EXPECT_EQ(areaPath(flat, 124, 0, 1, 14, 20), std::nullopt);  // lower than 1 unit
  EXPECT_EQ(areaPath({{0, 14, 123}, {1, 20, 124}}, 124, 0, 1, 14, 20),
            "M 14 124 L 14 123 L 20 124 L 20 124 Z");
}

TEST(DistributionChartSvg, PiecesInOrderOneToALine) {
  const std::string svg = *renderDistributionChartSvg(stats(0, 1, 0.6667), -2, 2);
  std::vector<std::string> lines;
  std::istringstream in(svg);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The SVG is 17 lines in a fixed order: the frame, the base line, the left, right and centre
  // areas, the curve, the two limit groups, the σ and target marks with their labels, the mean
  // line and its label, and the closing tag.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0],
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 168\" width=\"320\" "
            "height=\"168\" role=\"img\" aria-label=\"Tolerance distribution comparison chart\">");
  EXPECT_EQ(lines[1],
            "  <line x1=\"14\" y1=\"124\" x2=\"306\" y2=\"124\" stroke=\"#d4d4d4\" "
            "stroke-width=\"1\"/>");
  EXPECT_EQ(lines[2].rfind("  <path d=\"M 14 124 ", 0), 0u);
  EXPECT_NE(lines[2].find("fill=\"#f87171\"/>"), std::string::npos);  // left
  EXPECT_NE(lines[3].find("fill=\"#f87171\"/>"), std::string::npos);  // right
  EXPECT_NE(lines[4].find("fill=\"#bbf7d0\"/>"), std::string::npos);  // centre
  EXPECT_NE(lines[5].find("fill=\"none\" stroke=\"#525252\" stroke-width=\"1.2\"/>"),
            std::string::npos);
  EXPECT_EQ(lines[6],
            "  <g><line x1=\"87\" y1=\"119\" x2=\"87\" y2=\"124\" stroke=\"#737373\" "
            "stroke-width=\"1\"/><text x=\"87\" y=\"136\" text-anchor=\"middle\" fill=\"#737373\" "
            "font-size=\"8\" font-family=\"sans-serif\">LSL -2</text></g>");
  EXPECT_NE(lines[7].find(">USL 2</text></g>"), std::string::npos);
  EXPECT_EQ(lines[8],
            "  <line x1=\"50.5\" y1=\"14\" x2=\"50.5\" y2=\"124\" stroke=\"#64748b\" "
            "stroke-width=\"1\" stroke-dasharray=\"3 2\"/>");
  EXPECT_NE(lines[10].find("stroke=\"#d97706\" stroke-width=\"1\" stroke-dasharray=\"2 2\"/>"),
            std::string::npos);
  EXPECT_NE(lines[12].find(">Target Cpk 1.50</text>"), std::string::npos);
  EXPECT_NE(lines[13].find(">Cpk 0.67</text>"), std::string::npos);
  EXPECT_EQ(lines[14],
            "  <line x1=\"160\" y1=\"14\" x2=\"160\" y2=\"124\" stroke=\"#0d9488\" "
            "stroke-width=\"1\"/>");
  EXPECT_EQ(lines[15],
            "  <text x=\"160\" y=\"134\" text-anchor=\"middle\" fill=\"#0d9488\" font-size=\"8\" "
            "font-family=\"sans-serif\">\u03bc 0</text>");
  EXPECT_EQ(lines[16], "</svg>");
}

TEST(DistributionChartSvg, ChineseNameAndTargetLabel) {
  // The locale changes the aria label and the target label's word, while the Cpk and μ labels keep
  // their form.
  const std::string svg = *renderDistributionChartSvg(stats(0, 1, 0.6667), -2, 2, "zh-CN");
  EXPECT_NE(svg.find("aria-label=\"\u516c\u5dee\u5206\u5e03\u5bf9\u6bd4\u56fe\""),
            std::string::npos);
  EXPECT_NE(svg.find(">\u76ee\u6807 Cpk 1.50</text>"), std::string::npos);
  const std::string english = *renderDistributionChartSvg(stats(0, 1, 0.6667), -2, 2, "en-US");
  EXPECT_NE(english.find(">Target Cpk 1.50</text>"), std::string::npos);
}

// Returns the first shape that has this attribute value, or null.
const ChartShape* shapeWith(const DistributionChartView& view, const std::string& name,
                            const std::string& value) {
  for (const ChartShape& shape : view.shapes) {
    for (const auto& [n, v] : shape.attributes) {
      if (n == name && v == value) return &shape;
    }
  }
  return nullptr;
}

// Gives an empty string when the shape lacks the attribute.
std::string attributeOf(const ChartShape& shape, const std::string& name) {
  for (const auto& [n, v] : shape.attributes) {
    if (n == name) return v;
  }
  return "";
}

TEST(DistributionChartView, ScreenFormTakesThemeColoursAndInterfaceWords) {
  // At 640 px the view box stays 0 0 320 168. The shapes take CSS theme variables in place of
  // fixed colours and carry no text. The texts come as labels in the order LSL, USL, target, Cpk,
  // μ, and the last one is in the mean line's colour.
  const DistributionChartView view =
      *distributionChartView(stats(0, 1, 0.6667), -2, 2, "zh-CN", 640);
  EXPECT_EQ(view.viewBox, "0 0 320 168");
  EXPECT_EQ(view.ariaLabel, "\u516c\u5dee\u5206\u5e03\u5bf9\u6bd4\u56fe");
  EXPECT_EQ(view.baseY, 124);
  const ChartShape* base = shapeWith(view, "stroke", "var(--border)");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->tag, "line");
  EXPECT_EQ(attributeOf(*base, "x2"), "306");
  const ChartShape* curve = shapeWith(view, "stroke", "var(--foreground)");
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(attributeOf(*curve, "stroke-opacity"), "0.7");
  EXPECT_EQ(attributeOf(*curve, "stroke-width"), "1.2");
  EXPECT_NE(shapeWith(view, "stroke", "var(--chart-2)"), nullptr);  // the mean line
  for (const ChartShape& shape : view.shapes) EXPECT_NE(shape.tag, "text");

  std::vector<std::string> texts;
  for (const ScreenChartLabel& label : view.labels) texts.push_back(label.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"LSL -2", "USL 2", "\u76ee\u6807 Cpk 1.50", "Cpk 0.67",
                                             "\u03bc 0"}));
  EXPECT_EQ(view.labels.back().fill, "var(--chart-2)");
  // A zero sigma gives no view, just as it gives no geometry.
  EXPECT_EQ(distributionChartView(stats(0, 0, 1.0), -1, 1, "en-US", 640), std::nullopt);
}

// One chart drawn at a pixel width, for the label placement checks.
struct ScreenLabelCase {
  const char* name;
  ChartAnalysis analysis;
  NumberOrNA lower;
  NumberOrNA upper;
  double widthPx;
};

// The labels on the page: each under its mark as far as the chart's width allows, the limits
// and the mean on the first line, the capability labels never above the second, none over
// another.
TEST(DistributionChartView, LabelsStandUnderTheirMarksOnTheirOwnLines) {
  const ScreenLabelCase cases[] = {
      {"wide apart", stats(0, 1, 0.6667), -2, 2, 1280},
      {"mean far from the limits", stats(0.5288, 0.0067, -16.93), -0.05, 0.05, 320},
      {"limits at the edges", stats(2.4, 0.012, 10.26), 2.03, 2.79, 240},
      {"one limit", stats(10, 1, 0.67), NumberOrNA::na(), 12, 300},
  };
  for (const ScreenLabelCase& c : cases) {
    const DistributionChartView view =
        *distributionChartView(c.analysis, c.lower, c.upper, "en-US", c.widthPx);
    const DistributionGeometry g = geometryOf(c.analysis, c.lower, c.upper);
    const std::vector<ChartLabel> labels = chartLabels(g, "en-US", "var(--chart-2)");
    ASSERT_EQ(view.labels.size(), labels.size()) << c.name;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const ScreenChartLabel& label = view.labels[i];
      const double width = screenLabelWidth(labels[i]);
      EXPECT_GE(label.left, 0) << c.name << ": " << label.text;
      EXPECT_LE(label.left + width, c.widthPx + 1e-9) << c.name << ": " << label.text;
      const bool capability = label.text.find("Cpk") != std::string::npos;
      EXPECT_GE(label.line, capability ? 1u : 0u) << c.name << ": " << label.text;
      for (std::size_t j = 0; j < i; ++j) {
        const ScreenChartLabel& other = view.labels[j];
        const bool apart = label.line != other.line ||
                           label.left >= other.left + screenLabelWidth(labels[j]) ||
                           other.left >= label.left + width;
        EXPECT_TRUE(apart) << c.name << ": " << label.text << " over " << other.text;
      }
    }
  }
  // Wide apart, every label stands centred under its mark on its first line.
  const DistributionChartView wide =
      *distributionChartView(stats(0, 1, 0.6667), -2, 2, "en-US", 1280);
  const std::vector<ChartLabel> labels =
      chartLabels(geometryOf(stats(0, 1, 0.6667), -2, 2), "en-US", "var(--chart-2)");
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // At 1280 px the 320-unit chart is scaled by 4, so each label's centre must be four times its
    // mark's x.
    EXPECT_DOUBLE_EQ(wide.labels[i].left + screenLabelWidth(labels[i]) / 2, labels[i].markX * 4)
        << labels[i].text;
    EXPECT_EQ(wide.labels[i].line, labels[i].firstLine) << labels[i].text;
  }
}

}  // namespace
}  // namespace quorvel
