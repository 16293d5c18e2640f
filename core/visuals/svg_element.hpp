#pragma once

// One tree of SVG elements and the two ways it is written out: compact markup (every element with
// an end tag, nothing between elements) and the line-per-piece text of a standalone chart.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel {

/// An SVG element with its attributes in writing order and either child elements or a text.
/// Attributes are kept as the markup writes them (escaped, numbers as the shortest text that
/// reads back to the same double): a long chain's drawing holds thousands of them, and keeping
/// each in a text of its own costs more than the drawing itself.
class SvgElement {
 public:
  explicit SvgElement(std::string_view tag);

  SvgElement& set(std::string_view name, std::string_view value);
  SvgElement& set(std::string_view name, const std::string& value);
  SvgElement& set(std::string_view name, const char* value);
  SvgElement& set(std::string_view name, double value);
  SvgElement& set(std::string_view name, int value);
  // Left out when there is no value (the dash pattern of a solid line, for instance).
  SvgElement& setIf(std::string_view name, std::optional<std::string_view> value);

  SvgElement& add(SvgElement child);
  SvgElement& addAll(std::vector<SvgElement> children);
  SvgElement& setText(std::string text);

  std::string_view tag() const { return tag_; }
  // The attributes as written: ` name="value"` for each.
  const std::string& attributeMarkup() const { return attributes_; }
  const std::vector<SvgElement>& children() const { return children_; }
  const std::string& text() const { return text_; }
  // The value of an attribute, or nothing when the element does not carry it.
  std::optional<std::string> attribute(std::string_view name) const;
  // Calls visit(name, value) for each attribute in writing order, the value escaped as it is
  // written (appendUnescapedXml gives it back as it was set).
  template <typename Visit>
  void forEachAttribute(Visit&& visit) const {
    std::string_view rest = attributes_;  // ` name="value"` for each
    while (!rest.empty()) {
      const std::size_t equals = rest.find('=');
      const std::size_t end = rest.find('"', equals + 2);
      visit(rest.substr(1, equals - 1), rest.substr(equals + 2, end - equals - 2));
      rest.remove_prefix(end + 1);
    }
  }
  // Every attribute's name and value as it was set, in writing order.
  std::vector<std::pair<std::string, std::string>> attributes() const;

 private:
  void openAttribute(std::string_view name);

  std::string_view tag_;
  std::string attributes_;
  std::vector<SvgElement> children_;
  std::string text_;
};

using SvgElements = std::vector<SvgElement>;

/// A line from (x1, y1) to (x2, y2); no dash pattern means solid.
SvgElement svgLine(double x1, double y1, double x2, double y2, std::string_view stroke,
                   double strokeWidth = 1,
                   std::optional<std::string_view> dashArray = std::nullopt);

/// Space kept free on each side of a drawing's content.
struct Insets {
  double top;
  double right;
  double bottom;
  double left;
};

/// The five XML characters as entities: & < > " and ' (the apostrophe as "&#x27;").
std::string escapeXml(std::string_view text);
/// Appends `escaped` with those five entities turned back into their characters.
void appendUnescapedXml(std::string& out, std::string_view escaped);

/// Compact markup: no whitespace between elements, every element closed with an end tag, texts
/// and attribute values escaped.
std::string writeMarkup(const SvgElement& root);

/// One element as the standalone SVG text writes it: empty elements close with "/>".
std::string writeSvgElement(const SvgElement& element);

/// Standalone SVG text: the root's start tag, then each child on a line of its own indented by
/// two spaces, then the end tag; empty elements close with "/>".
std::string writeSvgText(const SvgElement& root);

}  // namespace quorvel
