#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/asset_table.hpp"

namespace quorvel::host::tools {

// One file of the page's build output.
struct SourceAsset {
  std::string key;  // "/" + its path below the root, "/" between folders
  std::string bytes;
};

// A perfect hash of a key set: every key lands in a slot of its own.
struct PerfectHash {
  std::uint64_t hashKey = 0;
  std::vector<AssetDisplacement> displacements;
  std::vector<std::size_t> slotOfKey;  // parallel to the keys it was built for
};

// The table as the host compiles it in: entries (key, Brotli data) in slot order.
struct BuiltAssetTable {
  std::uint64_t hashKey = 0;
  std::vector<AssetDisplacement> displacements;
  std::vector<std::pair<std::string, std::string>> entries;
  std::vector<std::string> scriptHashes;
};

// Every regular file below `root`, ordered by key. Throws std::runtime_error when the folder
// cannot be read.
std::vector<SourceAsset> readAssetDirectory(const std::filesystem::path& root);

// Brotli at its highest quality. Throws std::runtime_error when the encoder fails.
std::string compressAsset(std::string_view bytes);

// What compressAsset's output depends on besides the bytes: its settings and the encoder's
// version.
std::string compressionSettings();

// "'sha256-" + standard Base64 (padded) of the SHA-256 of `bytes` + "'".
std::string scriptHashText(std::string_view bytes);

// Searches a hash key and displacement pairs (about one pair per five keys) under which every
// key has a slot of its own. Deterministic for the same keys. Throws std::runtime_error when
// the keys hold a duplicate.
PerfectHash findPerfectHash(const std::vector<std::string>& keys);

// Compresses every asset with `compress` (compressAsset or a cache of it), records the hash of
// every script (".js") in key order and lays the entries out in slot order.
using Compress = std::function<std::string(std::string_view)>;
BuiltAssetTable buildAssetTable(const std::vector<SourceAsset>& assets,
                                const Compress& compress = compressAsset);

AssetTable toAssetTable(const BuiltAssetTable& built);

// C++ source that defines AssetTable::embedded() over the built table as constant data.
std::string embeddedTableSource(const BuiltAssetTable& built);

}  // namespace quorvel::host::tools
