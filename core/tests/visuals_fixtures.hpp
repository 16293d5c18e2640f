/*
 * Builders and tree queries shared by the drawing tests. The builders make chain rows, shaft-hole
 * pairs and specifications that fill in only the fields a test names. The queries walk an
 * SvgElement tree depth first to find elements by predicate or tag, read numeric attributes and
 * joined text, and load fixture files from a folder beside this header. elementsWhere and
 * elementsTagged both rest on allElements, so they return elements in the same root-first,
 * depth-first order.
 */
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/records.hpp"
#include "visuals/svg_element.hpp"

namespace quorvel::testing {

inline ChainRow diagramRow(std::optional<double> no, std::optional<double> nominal,
                           double direction = 1, const std::string& partCode = "") {
  ChainRow row;
  // The id comes from std::to_string of a double, so row 3 gets "row-3.000000". A row with no
  // number gets the same id as row 0.
  row.id = "row-" + std::to_string(no.value_or(0));
  row.no = no;
  row.nominalDim = nominal;
  row.direction = direction;
  row.partCode = partCode;
  return row;
}

inline ChainRow diagramPair(std::optional<double> hole, std::optional<double> shaft,
                            const std::string& align, const std::string& order = "hole-first",
                            const std::string& partCode = "") {
  ChainRow row;
  // Every pair made here has the id "pair" and number 1, so two of them in one chain share both.
  row.id = "pair";
  row.itemType = "shaft-hole";
  row.no = 1;
  row.partCode = partCode;
  row.holeNominal = hole;
  row.shaftNominal = shaft;
  row.shaftHoleAlign = align;
  row.shaftHoleOrder = order;
  return row;
}

inline Specification limits(NumberOrNA lower, NumberOrNA upper) {
  Specification specification;
  specification.lowerLimit = lower;
  specification.upperLimit = upper;
  return specification;
}

// Every element of a tree, depth first, the root included.
inline std::vector<const SvgElement*> allElements(const SvgElement& root) {
  // The vector holds pointers into the tree, so the tree must outlive it. Each level copies its
  // children's lists upward.
  std::vector<const SvgElement*> out{&root};
  for (const SvgElement& child : root.children()) {
    for (const SvgElement* element : allElements(child)) out.push_back(element);
  }
  return out;
}

inline std::vector<const SvgElement*> elementsWhere(
    const SvgElement& root, const std::function<bool(const SvgElement&)>& matches) {
  std::vector<const SvgElement*> out;
  for (const SvgElement* element : allElements(root)) {
    if (matches(*element)) out.push_back(element);
  }
  return out;
}

inline std::vector<const SvgElement*> elementsTagged(const SvgElement& root, std::string_view tag) {
  return elementsWhere(root, [&](const SvgElement& e) { return e.tag() == tag; });
}

inline double numberAttribute(const SvgElement& element, std::string_view name) {
  const std::optional<std::string> value = element.attribute(name);
  // A missing attribute gives NaN, which compares unequal to everything, so a check against it
  // fails rather than passing on zero. std::stod throws on text that does not start with a number.
  return value ? std::stod(*value) : std::nan("");
}

// A text element's whole text, its spans' texts joined.
inline std::string textContent(const SvgElement& element) {
  std::string text = element.text();
  // An element's own text comes before its children's, so nested spans join in depth-first order.
  for (const SvgElement& child : element.children()) text += textContent(child);
  return text;
}

inline std::filesystem::path fixturePath(const std::string& name) {
  // The path is resolved from __FILE__, the path the compiler saw for this header, so fixtures are
  // found next to the sources whatever the working directory.
  return std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
}

inline std::string readFixture(const std::string& name) {
  // A missing file leaves the stream unopened and the result empty rather than throwing. Binary
  // mode keeps line ends as stored.
  std::ifstream in(fixturePath(name), std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace quorvel::testing
