/*
 * Measures each text of a drawing as a box, using the same font metrics the drawing code uses, and
 * supplies the chain sets that the drawing tests run over. boxOf sums the advance of a text and
 * its spans, then places the box by anchor and baseline; textBoxes and describe build on it.
 * variedChain derives a whole chain from one seed through std::mt19937, so a seed always yields
 * the same chain.
 */
#pragma once

// What the drawing tests measure a drawing by: the room each text takes, from the fonts' widths
// and reach, and chains of every kind to draw.

#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analysis.hpp"
#include "visuals/svg_element.hpp"
#include "visuals/text_metrics.hpp"
#include "visuals_chains.hpp"
#include "visuals_fixtures.hpp"

namespace quorvel::testing {

// The room a text of a drawing takes: what it says, and where.
struct TextBox {
  std::string text;
  double left, top, right, bottom;
};

// Any family that is neither "sans-serif" nor containing "monospace", including a missing one, is
// measured as the interface font.
inline DrawingFont fontOf(const SvgElement& text) {
  const std::string family = text.attribute("font-family").value_or("");
  if (family == "sans-serif") return DrawingFont::SansSerif;
  if (family.find("monospace") != std::string::npos) return DrawingFont::Monospace;
  return DrawingFont::Interface;
}

inline TextBox boxOf(const SvgElement& text) {
  const DrawingFont font = fontOf(text);
  const double size = numberAttribute(text, "font-size");
  std::string words = text.text();
  // Spans are measured in the parent's font and size. A span's dx adds to the width, so a span
  // offset 4 to the right widens the box by 4.
  double width = textAdvance(text.text(), font, size);
  for (const SvgElement& span : text.children()) {
    words += span.text();
    width += textAdvance(span.text(), font, size);
    if (span.attribute("dx")) width += numberAttribute(span, "dx");
  }
  const double x = numberAttribute(text, "x");
  const double y = numberAttribute(text, "y");
  const std::string anchor = text.attribute("text-anchor").value_or("start");
  // With x 100 and width 40, "middle" gives left 80, "end" gives 60, and "start" or any other
  // value gives 100.
  const double left = anchor == "middle" ? x - width / 2 : anchor == "end" ? x - width : x;
  const TextReach reach = textReach(font, size);
  // Only dominant-baseline "middle" shifts the box, by the font's middle reach. Otherwise y is the
  // baseline, with the ascent above it and the descent below.
  const double shift = text.attribute("dominant-baseline") == "middle" ? reach.middle : 0;
  return {words, left, y - reach.ascent + shift, left + width, y + reach.descent + shift};
}

inline std::vector<TextBox> textBoxes(const SvgElement& svg) {
  std::vector<TextBox> boxes;
  for (const SvgElement* element : allElements(svg)) {
    if (element->tag() == "text") boxes.push_back(boxOf(*element));
  }
  return boxes;
}

inline std::string describe(const TextBox& box) {
  std::ostringstream out;
  out << '"' << box.text << "\" [" << box.left << ", " << box.right << "] × [" << box.top << ", "
      << box.bottom << "]";
  return out.str();
}

// The crowded and ordinary chains and the seed chain in a language.
inline std::vector<ChainCase> allChains(const std::string& locale) {
  std::vector<ChainCase> chains = crowdedChains();
  for (ChainCase& chain : ordinaryChains()) chains.push_back(std::move(chain));
  // The seed chain comes last and is the only one that depends on the locale.
  chains.push_back(seedCase(locale));
  return chains;
}

// A chain of its own for each seed: row counts, directions, pairs, part codes (long ones, Chinese
// ones), magnitudes from thousandths to the absurd, limits or none.
inline ChainCase variedChain(std::uint32_t seed) {
  std::mt19937 random(seed);
  // Every pick draws from the same engine, so the order of the picks below fixes the chain for a
  // seed.
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto magnitude = [&] {
    constexpr double kScales[] = {0.001, 0.05, 1, 7, 40, 300, 1e4, 1e9};
    // The result is a scale times a factor from 0.5 to 1.499. Scale 40 with a pick of 250 gives 40
    // × 0.75 = 30.
    return kScales[pick(8)] * (0.5 + pick(1000) / 1000.0);
  };
  // Three of the eight codes are empty, so a row with no part code is the likeliest pick. The "P-"
  // number is drawn once per chain, so every row that picks it shares that number.
  const std::string codes[] = {"",
                               "",
                               "",
                               "P-" + std::to_string(pick(999)),
                               "HOUSING-FRONT-FLANGE",
                               "\u8f74\u627f\u5ea7",
                               "A",
                               "<&>\"'"};
  ChainCase chain{"varied " + std::to_string(seed), {}, {}};
  // Half the chains, on average, have 1 to 6 rows, and the rest have 1 to 40.
  const int rows = 1 + pick(pick(2) == 0 ? 6 : 40);
  const double scale = magnitude();
  for (int i = 1; i <= rows; ++i) {
    ChainRow row;
    row.id = std::to_string(i);
    row.no = i;
    row.partCode = codes[pick(8)];
    // About one row in six becomes a shaft-hole pair, with the shaft 0.9 to 0.999 times the hole.
    if (pick(6) == 0) {
      const double hole = scale * (0.2 + pick(100) / 50.0);
      row.itemType = "shaft-hole";
      row.holeNominal = hole;
      row.shaftNominal = hole * (0.9 + pick(100) / 1000.0);
      row.shaftHoleAlign = std::array{"left", "right", "center"}[pick(3)];
      row.shaftHoleOrder = pick(2) ? "hole-first" : "shaft-first";
      row.holeTolerance = row.shaftTolerance = scale * 0.01;
    } else {
      row.nominalDim = scale * (0.05 + pick(1000) / 200.0);
      row.dimTolerance = scale * pick(50) / 1000.0;
      row.direction = pick(3) == 0 ? -1 : 1;
    }
    chain.rows.push_back(row);
  }
  // Both limits sit near the chain's nominal gap from analyzeChain: up to 2 scales out, then
  // shifted by -2 to 1.99 scales. About one limit in five is NA.
  const double gap = analyzeChain({{}, {}, chain.rows}).nominalGap;
  const auto limit = [&](double at) {
    return pick(5) == 0 ? NumberOrNA::na() : NumberOrNA(at + scale * (pick(400) - 200) / 100.0);
  };
  chain.specification.lowerLimit = limit(gap - scale * pick(3));
  chain.specification.upperLimit = limit(gap + scale * pick(3));
  chain.specification.targetCpk = std::array{0.5, 1.0, 1.33, 1.5, 2.0}[pick(5)];
  return chain;
}

}  // namespace quorvel::testing
