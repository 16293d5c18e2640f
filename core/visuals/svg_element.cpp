#include "visuals/svg_element.hpp"

#include "i18n/js_number.hpp"

namespace quorvel {

SvgElement& SvgElement::set(std::string_view name, std::string value) {
  attributes_.push_back({name, std::move(value)});
  return *this;
}

SvgElement& SvgElement::set(std::string_view name, std::string_view value) {
  return set(name, std::string(value));
}

SvgElement& SvgElement::set(std::string_view name, const char* value) {
  return set(name, std::string(value));
}

SvgElement& SvgElement::set(std::string_view name, double value) {
  return set(name, jsNumberText(value));
}

SvgElement& SvgElement::set(std::string_view name, int value) {
  return set(name, std::to_string(value));
}

SvgElement& SvgElement::setIf(std::string_view name, std::optional<std::string_view> value) {
  if (value) set(name, *value);
  return *this;
}

SvgElement& SvgElement::add(SvgElement child) {
  children_.push_back(std::move(child));
  return *this;
}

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

std::optional<std::string_view> SvgElement::attribute(std::string_view name) const {
  for (const SvgAttribute& attribute : attributes_) {
    if (attribute.name == name) return attribute.value;
  }
  return std::nullopt;
}

SvgElement svgLine(double x1, double y1, double x2, double y2, std::string_view stroke,
                   double strokeWidth, std::optional<std::string_view> dashArray) {
  SvgElement line("line");
  line.set("x1", x1).set("y1", y1).set("x2", x2).set("y2", y2);
  line.set("stroke", stroke).set("stroke-width", strokeWidth).setIf("stroke-dasharray", dashArray);
  return line;
}

namespace {

void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#x27;";
        break;
      default:
        out += c;
    }
  }
}

void appendStartTag(std::string& out, const SvgElement& element) {
  out += '<';
  out += element.tag();
  for (const SvgAttribute& attribute : element.attributes()) {
    out += ' ';
    out += attribute.name;
    out += "=\"";
    appendEscaped(out, attribute.value);
    out += '"';
  }
}

void appendElement(std::string& out, const SvgElement& element, bool selfCloseEmpty) {
  appendStartTag(out, element);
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

}  // namespace

std::string escapeXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendEscaped(out, text);
  return out;
}

std::string writeMarkup(const SvgElement& root) {
  std::string out;
  out.reserve(16384);
  appendElement(out, root, false);
  return out;
}

std::string writeSvgElement(const SvgElement& element) {
  std::string out;
  appendElement(out, element, true);
  return out;
}

std::string writeSvgText(const SvgElement& root) {
  std::string out;
  out.reserve(8192);
  appendStartTag(out, root);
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
