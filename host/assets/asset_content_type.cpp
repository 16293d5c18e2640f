/*
 * Picks an asset's content type. It first looks at the extension after the last dot of the key's
 * final path segment, matched exactly and case-sensitively against a fixed table. When that finds
 * nothing, it tests the start of the body against a few known leading byte sequences, and falls
 * back to a generic binary type.
 */
#include "assets/asset_content_type.hpp"

#include <array>
#include <utility>

namespace quorvel::host {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kByExtension{{
    {"html", "text/html; charset=utf-8"},
    {"htm", "text/html; charset=utf-8"},
    {"js", "text/javascript; charset=utf-8"},
    {"mjs", "text/javascript; charset=utf-8"},
    {"css", "text/css; charset=utf-8"},
    {"json", "application/json"},
    {"svg", "image/svg+xml"},
    {"png", "image/png"},
    {"ico", "image/x-icon"},
    {"woff2", "font/woff2"},
    {"woff", "font/woff"},
    {"ttf", "font/ttf"},
    {"otf", "font/otf"},
    {"wasm", "application/wasm"},
    {"txt", "text/plain; charset=utf-8"},
    {"md", "text/markdown; charset=utf-8"},
}};

// Only the last segment counts: "a.b/c" has no extension and yields an empty view, which no table
// entry matches.
std::string_view extensionOf(std::string_view key) {
  const std::size_t slash = key.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? key : key.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
}

// A body shorter than a prefix never matches it, since substr then returns fewer bytes; an empty
// body gets the octet-stream type.
std::string_view sniff(std::string_view body) {
  const auto startsWith = [&](std::string_view magic) {
    return body.substr(0, magic.size()) == magic;
  };
  if (startsWith("\x89PNG\r\n\x1a\n")) return "image/png";
  if (startsWith("wOF2")) return "font/woff2";
  if (startsWith("wOFF")) return "font/woff";
  if (startsWith(std::string_view("\0\x61\x73\x6d", 4))) return "application/wasm";
  if (startsWith("<svg") || startsWith("<?xml")) return "image/svg+xml";
  if (startsWith("<!doctype") || startsWith("<!DOCTYPE") || startsWith("<html")) {
    return "text/html; charset=utf-8";
  }
  return "application/octet-stream";
}

}  // namespace

std::string assetContentType(std::string_view key, std::string_view body) {
  const std::string_view extension = extensionOf(key);
  for (const auto& [known, type] : kByExtension) {
    if (known == extension) return std::string(type);
  }
  return std::string(sniff(body));
}

}  // namespace quorvel::host
