/*
 * Turns a Json value into indented text by recursing through it and appending to one output
 * string. Each object member or list element goes on its own line, indented two spaces deeper than
 * its container, and the closing bracket returns to the container's own indent. writeString
 * escapes text, and writeNumber writes every number through one double.
 */
#include "model/json_text.hpp"

#include <cmath>

#include "i18n/js_number.hpp"

namespace quorvel {
namespace {

void writeString(const std::string& text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes at or above 0x80 hit no case and, being above 0x1F as unsigned, are copied unchanged.
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0x0F];
        } else {
          out += c;  // UTF-8 beyond ASCII is written as itself
        }
    }
  }
  out += '"';
}

void writeNumber(double number, std::string& out) {
  // NaN and ±Infinity have no JSON form and become null.
  out += std::isfinite(number) ? jsNumberText(number) : "null";
}

void write(const Json& value, const std::string& indent, std::string& out) {
  switch (value.type()) {
    case Json::value_t::object: {
      if (value.empty()) {
        out += "{}";
        return;
      }
      const std::string inner = indent + "  ";
      out += "{\n";
      bool first = true;
      // Members come out in stored order, since Json keeps insertion order.
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        writeString(key, out);
        out += ": ";
        write(member, inner, out);
      }
      out += "\n" + indent + "}";
      return;
    }
    case Json::value_t::array: {
      if (value.empty()) {
        out += "[]";
        return;
      }
      const std::string inner = indent + "  ";
      out += "[\n";
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out += ",\n";
        out += inner;
        write(value[i], inner, out);
      }
      out += "\n" + indent + "]";
      return;
    }
    case Json::value_t::string:
      writeString(value.get_ref<const std::string&>(), out);
      return;
    case Json::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      // Integers pass through a double, so those beyond 2^53 come out rounded: 9007199254740993
      // becomes 9007199254740992 before it is written.
      writeNumber(value.get<double>(), out);
      return;
    default:  // null, and kinds a parsed or page document never holds
      out += "null";
      return;
  }
}

}  // namespace

std::string jsonText(const Json& value) {
  std::string out;
  write(value, "", out);
  return out;
}

}  // namespace quorvel
