/*
 * Keeps Brotli output in a folder, each under the SHA-256 of the compression settings and the
 * input bytes. compressed looks the file up and otherwise compresses and stores it. It records
 * every file it asks for, so removeUnused, called after the run's last compressed, deletes only
 * what this run did not use.
 */
#include "tools/compression_cache.hpp"

#include <glib.h>

#include <memory>
#include <vector>

#include "tools/asset_table_builder.hpp"
#include "tools/files.hpp"

namespace quorvel::host::tools {
namespace {

std::string sha256Hex(std::string_view bytes) {
  std::unique_ptr<gchar, decltype(&g_free)> hex(
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()),
                                  bytes.size()),
      &g_free);
  return hex.get();
}

}  // namespace

CompressionCache::CompressionCache(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

std::string CompressionCache::compressed(std::string_view bytes) {
  std::string keyed = compressionSettings();
  // The settings text holds no NUL, so the separator keeps settings and bytes from running into
  // each other.
  keyed += '\0';
  keyed += bytes;
  const std::filesystem::path file = folder_ / (sha256Hex(keyed) + ".br");
  // Recorded before the lookup, so hits and new files alike survive removeUnused.
  used_.insert(file);
  if (std::optional<std::string> stored = readFile(file)) return std::move(*stored);
  std::string result = compressAsset(bytes);
  replaceFile(file, result);
  return result;
}

void CompressionCache::removeUnused() {
  std::vector<std::filesystem::path> unused;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    // Anything not recorded is removed, including subfolders and stray ".partial" files.
    if (!used_.contains(entry.path())) unused.push_back(entry.path());
  }
  for (const auto& path : unused) std::filesystem::remove_all(path);
}

}  // namespace quorvel::host::tools
