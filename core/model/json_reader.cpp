/*
 * Reads JSON in one pass without recursion, keeping an explicit stack of open lists and objects.
 * read() alternates between readValue, which either places a scalar or pushes a Frame for a new
 * list or object, and handling the comma or closing bracket that follows a value. place puts each
 * value into the innermost frame's container, under the member name that readKey left in key_.
 * readJson builds the document, while scanJson runs the same pass with keep false, so no frame
 * holds a container and numbers are checked but not converted. A watch can tag a container
 * kDropped, which leaves it unbuilt and stops the watch's calls for everything inside it.
 */
#include "model/json_reader.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

// Objects with more members than this look their keys up in an index rather than one by one.
constexpr std::size_t kIndexFrom = 16;
// Marks "not found" for the member search in place and for a failed escape in unicodeEscape; a
// real escape code is at most 0xFFFF, so it cannot clash.
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The length of the well-formed UTF-8 sequence at `at` (never a surrogate or an overlong form),
// or 0.
std::size_t utf8Length(std::string_view text, std::size_t at) {
  // Bytes past the end read as 0, which no continuation range accepts, so a sequence cut short by
  // the end of the text gets length 0.
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  const auto continues = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
    return byte(i) >= low && byte(i) <= high;
  };
  const unsigned lead = byte(0);
  if (lead >= 0xC2 && lead <= 0xDF) return continues(1) ? 2 : 0;
  // The narrowed second-byte ranges refuse what the general rows would let through: E0 below A0
  // and F0 below 90 are overlong forms, ED above 9F encodes surrogates D800–DFFF, and F4 above 8F
  // goes past U+10FFFF.
  if (lead == 0xE0) return continues(1, 0xA0) && continues(2) ? 3 : 0;
  if (lead == 0xED) return continues(1, 0x80, 0x9F) && continues(2) ? 3 : 0;
  if (lead >= 0xE1 && lead <= 0xEF) return continues(1) && continues(2) ? 3 : 0;
  if (lead == 0xF0) return continues(1, 0x90) && continues(2) && continues(3) ? 4 : 0;
  if (lead >= 0xF1 && lead <= 0xF3) return continues(1) && continues(2) && continues(3) ? 4 : 0;
  if (lead == 0xF4) return continues(1, 0x80, 0x8F) && continues(2) && continues(3) ? 4 : 0;
  return 0;
}

// Callers pass at most 0x10FFFF. For example, 0xE9 gives 0xC0|3 = C3, then 0x80|0x29 = A9.
void appendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Writes the `digits` lowest nibbles, most significant first: hexCode(0x1F, 4) shifts by 12, 8, 4
// and 0 and gives "001F".
std::string hexCode(unsigned value, int digits) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
    text += kDigits[(value >> shift) & 0xF];
  return text;
}

// One open list or object, and the index of an object's keys once it has many. The container
// is null where nothing is kept: in a dropped list or object (JsonReadWatch::kDropped), and
// everywhere in a scan.
struct Frame {
  Json* container;
  bool isObject;
  int tag = 0;  // the watch's
  // Filled by place only once an object grows past kIndexFrom members. While it is empty, it means
  // "not built yet".
  std::unordered_map<std::string, std::size_t> keys = {};
};

class Reader {
 public:
  Reader(std::string_view text, std::size_t maxValues, JsonReadWatch* watch, bool keep,
         JsonOverflow overflow = JsonOverflow::kInfinity)
      : text_(text), valuesLeft_(maxValues), watch_(watch), keep_(keep), overflow_(overflow) {}

  // After each whole value, the stack tells what must follow. With no frame left, only the end of
  // the text may follow. Otherwise a comma (and for an object its next key) or the matching
  // bracket must follow. A trailing comma as in "[1,]" reaches readScalar with ']' and fails
  // there.
  Json read() {
    if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
    skipBlanks();
    bool wantValue = true;
    for (;;) {
      if (wantValue) {
        wantValue = readValue();
        continue;
      }
      skipBlanks();
      if (open_.empty()) {
        if (!atEnd()) unexpected();
        return std::move(document_);
      }
      const bool inObject = open_.back().isObject;
      if (!atEnd() && peek() == ',') {
        ++pos_;
        skipBlanks();
        if (inObject) readKey();
        wantValue = true;
      } else if (!atEnd() && peek() == (inObject ? '}' : ']')) {
        ++pos_;
        open_.pop_back();
      } else {
        unexpected();
      }
    }
  }

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return text_[pos_]; }

  void skipBlanks() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
      ++pos_;
  }

  // "<what> at line L, column C" for the place `at`.
  [[noreturn]] void fail(const std::string& what, std::size_t at) const {
    // Columns step only on bytes that do not start with binary 10, so a multi-byte UTF-8 character
    // counts once. In "é}", the '}' is at column 2.
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
        ++column;
      }
    }
    throw JsonSyntaxError(
        what + " at line " + std::to_string(line) + ", column " + std::to_string(column), line,
        column);
  }

  [[noreturn]] void unexpected() const { unexpectedAt(pos_); }

  // Printable ASCII is quoted, other ASCII is named by its code, and a byte above 0x7F is not
  // echoed, since alone it may not be a whole character.
  [[noreturn]] void unexpectedAt(std::size_t at) const {
    if (at >= text_.size()) fail("unexpected end of the text", at);
    const auto c = static_cast<unsigned char>(text_[at]);
    if (c > 0x20 && c < 0x7F) fail(std::string("unexpected character '") + text_[at] + "'", at);
    if (c < 0x80) fail("unexpected character U+" + hexCode(c, 4), at);
    fail("unexpected character outside a text", at);
  }

  // Reads a scalar, or opens a list or object. True when a value must follow (a container was
  // opened that is not empty), false when a whole value was read.
  bool readValue() {
    if (atEnd()) unexpected();
    // Counted before the kind is known, so containers count too. With maxValues 1, "[1]" passes
    // the list (1 becomes 0) and throws at the 1.
    if (valuesLeft_-- == 0) throw JsonSizeError("holds more values than allowed");
    const char c = peek();
    if (c != '{' && c != '[') {
      place(readScalar());
      return false;
    }
    // Checked before the push, so at most kMaxJsonDepth frames are ever open: 256 nested '[' are
    // read, and the 257th is refused.
    if (open_.size() >= kMaxJsonDepth) {
      throw JsonDepthError("nested more than " + std::to_string(kMaxJsonDepth) + " levels deep");
    }
    const bool isObject = c == '{';
    // The watch is asked before place and before readKey, because both opened and placed need key_
    // to still hold the outer member's name, not this object's first key.
    const int tag = watchTag(c == '[');
    Json& made = place(isObject ? Json::object() : Json::array());
    const bool kept = keep_ && tag != JsonReadWatch::kDropped;
    // When this frame is not kept, its children land in dropped_, and watchTag hands every child
    // kDropped, so nothing under it is kept.
    open_.push_back(Frame{kept ? &made : nullptr, isObject, tag});
    ++pos_;
    skipBlanks();
    // An empty container is closed at once and counts as a whole value, so read() goes on to the
    // comma or bracket of the outer container.
    if (!atEnd() && peek() == (c == '{' ? '}' : ']')) {
      ++pos_;
      open_.pop_back();
      return false;
    }
    if (c == '{') readKey();
    return true;
  }

  // The watch's tag for a list or object that begins here; 0 without a watch.
  int watchTag(bool isList) {
    if (!watch_) return 0;
    // The outermost list or object is announced with kDocument and an empty key.
    if (open_.empty()) return watch_->opened(JsonReadWatch::kDocument, {}, isList);
    const Frame& outer = open_.back();
    // Inside a dropped container the watch is not called, and every descendant inherits kDropped.
    if (outer.tag == JsonReadWatch::kDropped) return JsonReadWatch::kDropped;
    return watch_->opened(outer.tag, outer.isObject ? std::string_view(key_) : std::string_view(),
                          isList);
  }

  void readKey() {
    if (atEnd() || peek() != '"') unexpected();
    key_ = readString();
    skipBlanks();
    if (atEnd() || peek() != ':') unexpected();
    ++pos_;
    skipBlanks();
  }

  // Into the innermost open container, or as the document. Only the innermost container grows,
  // so the addresses of those around it stay valid.
  Json& place(Json value) {
    // Returning the stored document lets readValue point the first frame at it.
    if (open_.empty()) return document_ = std::move(value);
    Frame& frame = open_.back();
    if (watch_ && frame.tag != JsonReadWatch::kDropped)
      watch_->placed(frame.tag, frame.isObject ? std::string_view(key_) : std::string_view());
    // The returned reference to dropped_ is never kept, because a child of an unkept frame is
    // itself unkept.
    if (!frame.container) return dropped_ = std::move(value);
    if (!frame.isObject) {
      frame.container->push_back(std::move(value));
      return frame.container->back();
    }
    auto& members =
        static_cast<Json::object_t::Container&>(frame.container->get_ref<Json::object_t&>());
    std::size_t found = kNone;
    // Up to 16 members are searched one by one. When the 18th member arrives (17 present), the
    // index is built from all 17 at once and then kept up to date, so later lookups do not depend
    // on the member count.
    if (members.size() <= kIndexFrom) {
      for (std::size_t i = 0; i < members.size() && found == kNone; ++i)
        if (members[i].first == key_) found = i;
    } else {
      if (frame.keys.empty())
        for (std::size_t i = 0; i < members.size(); ++i) frame.keys.emplace(members[i].first, i);
      const auto known = frame.keys.find(key_);
      if (known != frame.keys.end()) found = known->second;
    }
    // A repeated name keeps its first place and takes the last value, as in JSON.parse.
    if (found != kNone) return members[found].second = std::move(value);
    // key_ may be emptied by the move; the next object placement always follows a fresh readKey,
    // and list frames do not read key_.
    members.emplace_back(std::move(key_), std::move(value));
    if (!frame.keys.empty()) frame.keys.emplace(members.back().first, members.size() - 1);
    return members.back().second;
  }

  Json readScalar() {
    switch (peek()) {
      case '"':
        return readString();
      case 't':
        return readWord("true", true);
      case 'f':
        return readWord("false", false);
      case 'n':
        return readWord("null", nullptr);
      default:
        // unexpected never returns, so no value is missing after it.
        if (peek() == '-' || isDigit(peek())) return readNumber();
        unexpected();
    }
  }

  // Compares the word byte by byte, so "nul" or "nulx" fails at the first place it differs or
  // ends.
  Json readWord(std::string_view word, Json value) {
    for (const char expected : word) {
      if (atEnd() || peek() != expected) unexpected();
      ++pos_;
    }
    return value;
  }

  void skipDigits() {
    while (!atEnd() && isDigit(peek())) ++pos_;
  }

  void requireDigit() {
    if (atEnd() || !isDigit(peek())) unexpected();
  }

  Json readNumber() {
    const std::size_t start = pos_;
    const bool negative = peek() == '-';
    if (negative) ++pos_;
    requireDigit();
    // Only one leading zero is taken, so in "01" the '1' is left over and reported as unexpected
    // by read().
    if (peek() == '0')
      ++pos_;
    else
      skipDigits();
    bool whole = true;
    if (!atEnd() && peek() == '.') {
      whole = false;
      ++pos_;
      requireDigit();
      skipDigits();
    }
    if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
      whole = false;
      ++pos_;
      if (!atEnd() && (peek() == '+' || peek() == '-')) ++pos_;
      requireDigit();
      skipDigits();
    }
    // The syntax has already been checked in full, so a scan fails on exactly the same texts as a
    // read.
    if (!keep_) return nullptr;  // a scan keeps no value
    const std::string token(text_.substr(start, pos_ - start));
    if (whole) {
      // -0 has no integer form, so it is kept as the double -0.0.
      if (token == "-0") return -0.0;
      std::uint64_t magnitude = 0;
      bool fits = true;
      for (std::size_t i = negative ? 1 : 0; i < token.size() && fits; ++i) {
        const auto digit = static_cast<std::uint64_t>(token[i] - '0');
        // This holds just when magnitude*10 + digit stays within 2^64-1: 18446744073709551615
        // fits, while ...616 does not and is read as a double.
        fits = magnitude <= (std::numeric_limits<std::uint64_t>::max() - digit) / 10;
        magnitude = magnitude * 10 + digit;
      }
      constexpr auto kMostNegative =
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
      if (fits && !negative) return magnitude;
      // A negative value down to -2^63 stays an integer: -9223372036854775808 takes the next line,
      // and -9223372036854775809 falls through to strtod.
      if (fits && magnitude < kMostNegative) return -static_cast<std::int64_t>(magnitude);
      if (fits && magnitude == kMostNegative) return std::numeric_limits<std::int64_t>::min();
    }
    // Correctly rounded; beyond the doubles it gives ±Infinity, as JSON.parse does.
    const double number = std::strtod(token.c_str(), nullptr);
    // With kText, an overflowing literal such as "1e309" is kept as the string of its own text.
    if (overflow_ == JsonOverflow::kText && std::isinf(number)) return token;
    return number;
  }

  // 16 means "not a hex digit", including past the end of the text.
  unsigned hexDigit(std::size_t at) const {
    if (at >= text_.size()) return 16;
    const char c = text_[at];
    if (isDigit(c)) return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return 16;
  }

  // The code of "\uXXXX" at `at`, or kNone when it is not one.
  std::size_t unicodeEscape(std::size_t at) const {
    if (at + 1 >= text_.size() || text_[at] != '\\' || text_[at + 1] != 'u') return kNone;
    std::size_t code = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const unsigned digit = hexDigit(at + 2 + i);
      if (digit > 15) return kNone;
      code = code * 16 + digit;
    }
    return code;
  }

  void readEscape(std::string& out) {
    const std::size_t start = pos_;
    ++pos_;  // the backslash
    if (atEnd()) unexpected();
    const char c = peek();
    // Each escape letter maps to the character at the same position: 'n' is at 5 in kFrom, and
    // kTo[5] is a line feed.
    static constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
    if (const auto simple = kFrom.find(c); simple != std::string_view::npos) {
      out += kTo[simple];
      ++pos_;
      return;
    }
    std::size_t code = unicodeEscape(start);
    if (code == kNone) fail("invalid escape in a text", start);
    pos_ = start + 6;
    if (code >= 0xD800 && code <= 0xDBFF) {
      const std::size_t low = unicodeEscape(pos_);
      if (low != kNone && low >= 0xDC00 && low <= 0xDFFF) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        pos_ += 6;
      } else {
        code = 0xFFFD;  // a lone high surrogate
      }
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      code = 0xFFFD;  // a lone low surrogate
    }
    appendUtf8(out, static_cast<std::uint32_t>(code));
  }

  std::string readString() {
    ++pos_;  // the opening quote
    std::string out;
    for (;;) {
      if (atEnd()) unexpected();
      const auto c = static_cast<unsigned char>(peek());
      if (c == '"') {
        ++pos_;
        return out;
      }
      // Raw bytes below 0x20 are refused; they must be escaped.
      if (c < 0x20) fail("control character U+" + hexCode(c, 4) + " in a text", pos_);
      if (c == '\\') {
        readEscape(out);
      } else if (c < 0x80) {
        // A run of plain ASCII is appended in one step rather than byte by byte.
        const std::size_t from = pos_;
        while (!atEnd() && static_cast<unsigned char>(peek()) >= 0x20 &&
               static_cast<unsigned char>(peek()) < 0x80 && peek() != '"' && peek() != '\\')
          ++pos_;
        out.append(text_.substr(from, pos_ - from));
      } else if (const std::size_t length = utf8Length(text_, pos_); length > 0) {
        out.append(text_.substr(pos_, length));
        pos_ += length;
      } else {
        // Each byte that starts no valid sequence becomes one U+FFFD, and reading resumes at the
        // next byte: "\xC3(" gives U+FFFD then '('.
        out += kReplacement;
        ++pos_;
      }
    }
  }

  // A view only: the caller's text must outlive the Reader, as it does within readJson and
  // scanJson.
  std::string_view text_;
  std::size_t pos_ = 0;
  std::vector<Frame> open_;
  Json dropped_;  // the last value read into a dropped container
  // The name of the member being read, set by readKey and used by watchTag and place.
  std::string key_;
  Json document_;
  std::size_t valuesLeft_;
  JsonReadWatch* watch_;
  bool keep_;
  JsonOverflow overflow_;
};

}  // namespace

Json readJson(std::string_view text, std::size_t maxValues, JsonReadWatch* watch,
              JsonOverflow overflow) {
  return Reader(text, maxValues, watch, true, overflow).read();
}

void scanJson(std::string_view text, std::size_t maxValues, JsonReadWatch* watch) {
  // The document left by a scan is null and is thrown away; only the exceptions and the watch's
  // calls matter.
  Reader(text, maxValues, watch, false).read();
}

}  // namespace quorvel
