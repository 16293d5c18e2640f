#include "wasm/drawing_crossing.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "i18n/utf8.hpp"
#include "wasm/js_glue.hpp"

namespace quorvel::wasm {
namespace {

// A drawing's markup is mostly ASCII, and both engines decode ASCII many times faster than text
// with a few other characters in it (for a long chain's diagram, milliseconds against a tenth of
// one). So the markup crosses as its ASCII bytes with the other characters cut out, then those
// characters and where they go back in: positions in the ASCII text, lengths in UTF-16 units.
struct CrossingText {
  std::string ascii;
  std::string others;
  std::vector<int> inserts;  // position in the ASCII text, length in UTF-16 units
};

CrossingText crossingText(std::string_view utf8) {
  CrossingText text;
  text.ascii.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t runEnd = i;
    while (runEnd < utf8.size() && static_cast<unsigned char>(utf8[runEnd]) < 0x80) ++runEnd;
    text.ascii.append(utf8, i, runEnd - i);
    i = runEnd;
    if (i == utf8.size()) break;
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    const int units = length == 4 ? 2 : 1;
    std::vector<int>& inserts = text.inserts;
    if (!inserts.empty() && inserts[inserts.size() - 2] == static_cast<int>(text.ascii.size())) {
      inserts.back() += units;  // runs of other characters go back in as one
    } else {
      inserts.push_back(static_cast<int>(text.ascii.size()));
      inserts.push_back(units);
    }
    text.others.append(utf8, i, length);
    i += length;
  }
  return text;
}

// A tree's pieces are ASCII, so that the page compares them byte by byte and makes a string of a
// piece one byte a character, with no decoder: each character beyond ASCII, and U+0001 itself, is
// written as U+0001, its code point in hexadecimal and a semicolon. A NUL ends each piece, so
// one inside a piece is written as U+FFFD.
void appendPiece(std::string& out, std::string_view piece) {
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < piece.size();) {
    const auto c = static_cast<unsigned char>(piece[i]);
    if (c > 0x01 && c < 0x80) {
      ++i;
      continue;
    }
    out.append(piece.substr(runStart, i - runStart));
    const Utf8CodePoint point = c == 0 ? Utf8CodePoint{U'\ufffd', 1} : utf8CodePointAt(piece, i);
    out += fmt::format("\x01{:x};", static_cast<std::uint32_t>(point.value));
    i += point.length;
    runStart = i;
  }
  out.append(piece.substr(runStart));
  out += '\0';
}

// About the room the pieces of the element and all inside it take: their markup's length.
std::size_t markupSize(const SvgElement& element) {
  std::size_t size = element.attributeMarkup().size() + element.text().size() + 1;
  for (const SvgElement& child : element.children()) size += markupSize(child);
  return size;
}

// Writes a tree: its elements' texts and attribute values as pieces, and its kinds (a tag with
// its attribute names, which most elements share with many others) once each.
class TreeWriter {
 public:
  explicit TreeWriter(const SvgElement& root) { pieces_.reserve(markupSize(root)); }

  void write(const SvgElement& element) {
    readAttributes(element);
    shape_.push_back(kindOf(element));
    shape_.push_back(static_cast<int>(element.children().size()));
    appendPiece(pieces_, element.text());
    for (const Attribute& attribute : attributes_) {
      if (attribute.escaped.find('&') == std::string_view::npos) {
        appendPiece(pieces_, attribute.escaped);
      } else {
        value_.clear();
        appendUnescapedXml(value_, attribute.escaped);
        appendPiece(pieces_, value_);
      }
    }
    for (const SvgElement& child : element.children()) write(child);
  }

  emscripten::val finish() {
    // The kinds first: their count, then each one's count of names; their pieces the same way.
    std::vector<int> shape{static_cast<int>(kinds_.size())};
    shape.insert(shape.end(), kindNames_.begin(), kindNames_.end());
    shape.insert(shape.end(), shape_.begin(), shape_.end());
    return assembledDrawing(kindPieces_ + pieces_, shape);
  }

 private:
  struct Attribute {
    std::string_view spacedName;  // " name", as the markup has it
    std::string_view escaped;
  };

  // The element's attributes, read from its markup once for both its kind and its pieces.
  void readAttributes(const SvgElement& element) {
    attributes_.clear();
    element.forEachAttribute([&](std::string_view name, std::string_view escaped) {
      attributes_.push_back({{name.data() - 1, name.size() + 1}, escaped});
    });
  }

  int kindOf(const SvgElement& element) {
    key_.assign(element.tag());
    for (const Attribute& attribute : attributes_) key_.append(attribute.spacedName);
    const auto [found, added] = kinds_.try_emplace(key_, static_cast<int>(kinds_.size()));
    if (added) {
      kindNames_.push_back(static_cast<int>(attributes_.size()));
      appendPiece(kindPieces_, element.tag());
      for (const Attribute& attribute : attributes_)
        appendPiece(kindPieces_, attribute.spacedName.substr(1));
    }
    return found->second;
  }

  std::string pieces_;
  std::vector<int> shape_;
  std::unordered_map<std::string, int> kinds_;
  std::vector<int> kindNames_;
  std::string kindPieces_;
  std::string key_;
  std::string value_;
  std::vector<Attribute> attributes_;
};

}  // namespace

emscripten::val markupText(std::string_view utf8) {
  const CrossingText text = crossingText(utf8);
  return assembledMarkup(text.ascii, text.others, text.inserts);
}

emscripten::val drawingTree(const SvgElement& root) {
  TreeWriter writer(root);
  writer.write(root);
  return writer.finish();
}

}  // namespace quorvel::wasm
