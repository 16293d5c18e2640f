/*
 * Serves an asset for a request path. The path loses one trailing slash, is percent-decoded and
 * made valid UTF-8, and loses its leading slash. Table keys are then tried in a fixed order, and
 * the first hit is returned with a content type chosen from that key and its body.
 */
#include <glib.h>

#include <memory>

#include "assets/asset_content_type.hpp"
#include "assets/asset_table.hpp"

namespace quorvel::host {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes "%XX" escapes; a "%" not followed by two hex digits stays as it is. Byte sequences
// that are not UTF-8 become U+FFFD.
std::string percentDecode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digit positions must lie inside the text, so a "%4" at the end is copied as it is.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hexValue(text[i + 1]);
      const int low = hexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    bytes.push_back(text[i]);
  }
  std::unique_ptr<gchar, decltype(&g_free)> valid(
      g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size())), &g_free);
  return std::string(valid.get());
}

std::string normalisedPath(std::string_view requestPath) {
  if (!requestPath.empty() && requestPath.back() == '/') requestPath.remove_suffix(1);
  std::string path = percentDecode(requestPath);
  if (path.empty()) return "index.html";
  if (path.front() == '/') path.erase(0, 1);
  return path;
}

}  // namespace

std::optional<SchemeResponse> serveAsset(const AssetTable& table, std::string_view requestPath) {
  const std::string path = normalisedPath(requestPath);
  // For "/docs/" the path is "docs", so "/docs", "/docs.html", "/docs/index.html" and then
  // "/index.html" are tried. The last makes any unmatched path fall back to the root page, so
  // nullopt comes only when that key is absent.
  const std::string candidates[] = {"/" + path, "/" + path + ".html", "/" + path + "/index.html",
                                    "/index.html"};
  for (const std::string& key : candidates) {
    std::optional<std::string> body = table.get(key);
    if (!body) continue;
    std::string contentType = assetContentType(key, *body);
    return SchemeResponse{std::move(*body), std::move(contentType)};
  }
  return std::nullopt;
}

}  // namespace quorvel::host
