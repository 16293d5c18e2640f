#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel::host {

// What the application URL scheme answers for one request.
struct SchemeResponse {
  std::string body;
  std::string contentType;
};

// A pair of the perfect-hash map's displacement list.
struct AssetDisplacement {
  std::uint32_t d1;
  std::uint32_t d2;
};

// One asset: its key ("/" + path under the page's build output) and its Brotli-compressed bytes.
struct AssetEntry {
  std::string_view key;
  std::string_view data;
};

// Where a key's hash sends it: the bucket that picks the displacement pair and the two
// 32-bit words that the pair displaces.
struct AssetKeyHash {
  std::uint32_t g;
  std::uint32_t f1;
  std::uint32_t f2;
};

AssetKeyHash hashAssetKey(std::uint64_t hashKey, std::string_view key);

// The slot of a hashed key under one displacement pair, for a map of `entryCount` entries.
std::uint32_t assetSlot(const AssetKeyHash& hash, AssetDisplacement pair, std::size_t entryCount);

// The page's files compiled into the executable: a perfect-hash map from asset key to stored
// data, and the script hashes ("'sha256-<base64>'") of every script asset. Immutable; safe to
// read from any thread.
class AssetTable {
 public:
  // `entries` must be in slot order. The views must outlive the table unless `keepAlive` owns
  // what they point into.
  AssetTable(std::uint64_t hashKey, std::vector<AssetDisplacement> displacements,
             std::vector<AssetEntry> entries, std::vector<std::string> scriptHashes,
             std::shared_ptr<const void> keepAlive = {});

  // A table that owns copies of its keys and compressed data (tests, the build tool).
  static AssetTable owning(std::uint64_t hashKey, std::vector<AssetDisplacement> displacements,
                           std::vector<std::pair<std::string, std::string>> entriesInSlotOrder,
                           std::vector<std::string> scriptHashes);

  // The table generated from the page's build output and compiled into the executable
  // (defined by the target quorvel_embedded_assets).
  static const AssetTable& embedded();

  // The entry stored under `key`, or null when the key is absent. One hash, one comparison.
  const AssetEntry* find(std::string_view key) const;

  // The file's uncompressed bytes; nothing when the key is absent or its data is not valid
  // Brotli. Decompresses on every call.
  std::optional<std::string> get(std::string_view key) const;

  // Every entry in slot order, with its stored (compressed) data.
  const std::vector<AssetEntry>& entries() const { return entries_; }

  std::uint64_t hashKey() const { return hashKey_; }
  const std::vector<AssetDisplacement>& displacements() const { return displacements_; }

  // The global script hashes, in the order the build step recorded them.
  const std::vector<std::string>& scriptHashes() const { return scriptHashes_; }

  // The script hashes that apply to one page: the global ones (no page has its own).
  const std::vector<std::string>& scriptHashesOfPage(std::string_view) const {
    return scriptHashes_;
  }

 private:
  std::uint64_t hashKey_;
  std::vector<AssetDisplacement> displacements_;
  std::vector<AssetEntry> entries_;
  std::vector<std::string> scriptHashes_;
  std::shared_ptr<const void> keepAlive_;
};

// Brotli-decompresses `stored`; nothing when it is not a complete, valid stream.
std::optional<std::string> decompressAsset(std::string_view stored);

// Answers one request of the application URL scheme from the table: the request path is
// normalised (one trailing "/" dropped, percent escapes decoded, one leading "/" dropped, empty
// meaning "index.html"), then the asset, the asset + ".html", the asset + "/index.html" and
// finally "/index.html" are tried. Nothing only when even the page document is absent.
std::optional<SchemeResponse> serveAsset(const AssetTable& table, std::string_view requestPath);

}  // namespace quorvel::host
