/*
 * Builds SVG elements whose attributes are stored as finished markup text and writes trees of them
 * out. Each `set` overload opens ` name="` through openAttribute, appends the escaped text or the
 * number text, then closes the quote, so attributeMarkup can go straight into a start tag;
 * `attribute` and `attributes` read that text back and undo the escaping with appendUnescapedXml.
 * writeMarkup, writeSvgElement and writeSvgText all go through appendElement. They differ only in
 * whether empty elements self-close and whether the root's children go on indented lines.
 * writeMarkup and writeSvgText first reserve the size unescapedSize gives.
 */
#include "visuals/svg_element.hpp"

#include <cstring>

#include "i18n/js_number.hpp"

namespace quorvel {
namespace {

// Room for the attributes of a typical element, so that most never grow their text.
constexpr std::size_t kAttributeRoom = 112;

// Gives the entity for the five escaped characters. Every other character gets an empty view,
// which appendEscaped reads as "copy unchanged".
std::string_view entityOf(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&#x27;";
    default:
      return {};
  }
}

// Copies each run of plain characters with one append; runStart marks the first character not yet
// copied. For "a<b" it appends "a", then "&lt;", and after the loop "b".
void appendEscaped(std::string& out, std::string_view text) {
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view entity = entityOf(text[i]);
    if (entity.empty()) continue;
    out.append(text.data() + runStart, i - runStart);
    out += entity;
    runStart = i + 1;
  }
  // The part after the last entity, or the whole text when nothing needed escaping.
  out.append(text.data() + runStart, text.size() - runStart);
}

}  // namespace

SvgElement::SvgElement(std::string_view tag) : tag_(tag) {
  attributes_.reserve(kAttributeRoom);
}

void SvgElement::openAttribute(std::string_view name) {
  // One append for ` name="`: the module's string calls are not inlined, and a drawing sets
  // thousands of attributes.
  char opening[64];
  // The buffer holds names of up to 61 characters plus the space, '=' and quote. Longer names take
  // three appends with the same result.
  if (name.size() + 3 > sizeof opening) {
    attributes_ += ' ';
    attributes_ += name;
    attributes_ += "=\"";
    return;
  }
  opening[0] = ' ';
  std::memcpy(opening + 1, name.data(), name.size());
  opening[name.size() + 1] = '=';
  opening[name.size() + 2] = '"';
  attributes_.append(opening, name.size() + 3);
}

SvgElement& SvgElement::set(std::string_view name, std::string_view value) {
  openAttribute(name);
  // Escaping keeps any '"' out of the stored value, so the next quote after a value's start is
  // always its closing quote; attribute and forEachAttribute depend on that.
  appendEscaped(attributes_, value);
  attributes_ += '"';
  return *this;
}

SvgElement& SvgElement::set(std::string_view name, const std::string& value) {
  return set(name, std::string_view(value));
}

SvgElement& SvgElement::set(std::string_view name, const char* value) {
  return set(name, std::string_view(value));
}

SvgElement& SvgElement::set(std::string_view name, double value) {
  openAttribute(name);
  // Number text is appended without escaping.
  appendJsNumberText(attributes_, value);
  attributes_ += '"';
  return *this;
}

SvgElement& SvgElement::set(std::string_view name, int value) {
  // Goes through the double overload, so 3 and 3.0 are written the same way.
  return set(name, static_cast<double>(value));
}

SvgElement& SvgElement::setIf(std::string_view name, std::optional<std::string_view> value) {
  if (value) set(name, *value);
  return *this;
}

SvgElement& SvgElement::add(SvgElement child) {
  children_.push_back(std::move(child));
  return *this;
}

// With no children yet, the caller's vector is moved in whole; otherwise each child is moved in
// after the existing ones.
SvgElement& SvgElement::addAll(std::vector<SvgElement> children) {
  if (children_.empty()) {
    children_ = std::move(children);
  } else {
    for (SvgElement& child : children) children_.push_back(std::move(child));
  }
  return *this;
}

SvgElement& SvgElement::setText(std::string text) {
  text_ = std::move(text);
  return *this;
}

std::optional<std::string> SvgElement::attribute(std::string_view name) const {
  // The pattern includes the leading space and `="`, so "width" cannot match inside "
  // stroke-width=\"". Since values cannot hold a quote, the pattern can only match at the start of
  // an attribute. A name set twice yields its first value.
  const std::string opening = " " + std::string(name) + "=\"";
  const std::size_t start = attributes_.find(opening);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t valueStart = start + opening.size();
  const std::size_t valueEnd = attributes_.find('"', valueStart);
  std::string value;
  appendUnescapedXml(value,
                     std::string_view(attributes_).substr(valueStart, valueEnd - valueStart));
  return value;
}

std::vector<std::pair<std::string, std::string>> SvgElement::attributes() const {
  std::vector<std::pair<std::string, std::string>> out;
  forEachAttribute([&out](std::string_view name, std::string_view escaped) {
    std::string value;
    appendUnescapedXml(value, escaped);
    out.emplace_back(std::string(name), std::move(value));
  });
  return out;
}

SvgElement svgLine(double x1, double y1, double x2, double y2, std::string_view stroke,
                   double strokeWidth, std::optional<std::string_view> dashArray) {
  SvgElement line("line");
  line.set("x1", x1).set("y1", y1).set("x2", x2).set("y2", y2);
  line.set("stroke", stroke).set("stroke-width", strokeWidth).setIf("stroke-dasharray", dashArray);
  return line;
}

namespace {

// With selfCloseEmpty, an element with no children and no text ends in "/>". Otherwise every
// element gets an end tag, even an empty one. Only the text is escaped here, because the attribute
// markup already is.
void appendElement(std::string& out, const SvgElement& element, bool selfCloseEmpty) {
  out += '<';
  out += element.tag();
  out += element.attributeMarkup();
  if (selfCloseEmpty && element.children().empty() && element.text().empty()) {
    out += "/>";
    return;
  }
  out += '>';
  appendEscaped(out, element.text());
  for (const SvgElement& child : element.children()) appendElement(out, child, selfCloseEmpty);
  out += "</";
  out += element.tag();
  out += '>';
}

// The written length before the text is escaped: reserving it up front spares the copies of a
// growing text, which for a long chain cost more than the writing itself.
std::size_t unescapedSize(const SvgElement& element) {
  // 2·tag + 5 covers "<", ">", "</" and ">" around the two tag names: "<g></g>" is 2·1 + 5 = 7.
  // The 3 per child leaves room for writeSvgText's two-space indent and newline.
  std::size_t size =
      2 * element.tag().size() + 5 + element.attributeMarkup().size() + element.text().size();
  for (const SvgElement& child : element.children()) size += unescapedSize(child) + 3;
  return size;
}

}  // namespace

// An '&' that starts none of the five entities is kept as it is, and scanning resumes right after
// it. Each entity is undone only once: "&amp;lt;" gives "&lt;", not "<".
void appendUnescapedXml(std::string& out, std::string_view escaped) {
  constexpr std::string_view kEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&#x27;"};
  constexpr char kCharacters[] = {'&', '<', '>', '"', '\''};
  // Every entity begins with '&': the text between two of them is copied as it stands.
  std::size_t i = 0;
  while (i < escaped.size()) {
    const std::size_t amp = escaped.find('&', i);
    if (amp == std::string_view::npos) {
      out.append(escaped.substr(i));
      return;
    }
    out.append(escaped.substr(i, amp - i));
    i = amp + 1;
    char character = '&';
    for (std::size_t e = 0; e < std::size(kEntities); ++e) {
      // substr is cut short at the end of the text, so a truncated entity such as a final "&am"
      // matches nothing and its '&' stays.
      if (escaped.substr(amp, kEntities[e].size()) == kEntities[e]) {
        character = kCharacters[e];
        i = amp + kEntities[e].size();
        break;
      }
    }
    out += character;
  }
}

std::string escapeXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendEscaped(out, text);
  return out;
}

std::string writeMarkup(const SvgElement& root) {
  std::string out;
  // The 64 extra characters absorb some of the growth that escaping adds.
  out.reserve(unescapedSize(root) + 64);
  appendElement(out, root, false);
  return out;
}

std::string writeSvgElement(const SvgElement& element) {
  std::string out;
  appendElement(out, element, true);
  return out;
}

// The root always gets separate start and end tags. Only its children are written between them,
// each on its own indented line with empty elements self-closed.
std::string writeSvgText(const SvgElement& root) {
  std::string out;
  out.reserve(unescapedSize(root) + 64);
  out += '<';
  out += root.tag();
  out += root.attributeMarkup();
  out += ">\n";
  for (const SvgElement& child : root.children()) {
    out += "  ";
    appendElement(out, child, true);
    out += '\n';
  }
  out += "</";
  out += root.tag();
  out += '>';
  return out;
}

}  // namespace quorvel
