/*
 * Turns the page's build output into an asset table. readAssetDirectory keys each regular file by
 * its path below the root, and buildAssetTable asks findPerfectHash for a hash key and
 * displacement pairs that give each key a slot of its own. It then stores each file, compressed by
 * the given function, at its key's slot and collects the SHA-256 text of every script.
 * toAssetTable and the source writer both take the finished BuiltAssetTable.
 */
#include "tools/asset_table_builder.hpp"

#include <brotli/encode.h>
#include <glib.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>

#include "tools/files.hpp"

namespace quorvel::host::tools {

std::vector<SourceAsset> readAssetDirectory(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  if (!fs::is_directory(root)) {
    throw std::runtime_error("not a folder: " + root.string());
  }
  std::vector<SourceAsset> assets;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    // directory_entry::is_regular_file follows symbolic links, so a link to a regular file is read
    // as that file.
    if (!entry.is_regular_file()) continue;
    std::optional<std::string> bytes = readFile(entry.path());
    if (!bytes) throw std::runtime_error("cannot read " + entry.path().string());
    // For example root/js/app.js gets the key "/js/app.js", with '/' between folders on every
    // platform.
    const std::string relative = entry.path().lexically_relative(root).generic_string();
    assets.push_back({"/" + relative, std::move(*bytes)});
  }
  // The key order fixes the input to the hash search and the order of the script hashes, so the
  // same page gives the same table.
  std::sort(assets.begin(), assets.end(),
            [](const SourceAsset& a, const SourceAsset& b) { return a.key < b.key; });
  return assets;
}

namespace {

constexpr int kBrotliQuality = BROTLI_MAX_QUALITY;
constexpr int kBrotliWindow = BROTLI_DEFAULT_WINDOW;
constexpr BrotliEncoderMode kBrotliMode = BROTLI_MODE_GENERIC;

}  // namespace

std::string compressAsset(std::string_view bytes) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()), '\0');
  std::size_t size = out.size();
  // A bound of zero gives the encoder no room, so it is treated like a failed compression.
  if (out.empty() ||
      !BrotliEncoderCompress(kBrotliQuality, kBrotliWindow, kBrotliMode, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("Brotli compression failed");
  }
  // Shrinks the buffer from the worst-case bound to the bytes the encoder wrote.
  out.resize(size);
  return out;
}

std::string compressionSettings() {
  // CompressionCache mixes this text into its keys, so a new encoder version or setting misses
  // every old entry instead of reusing it.
  return "brotli " + std::to_string(BrotliEncoderVersion()) + " quality " +
         std::to_string(kBrotliQuality) + " window " + std::to_string(kBrotliWindow) + " mode " +
         std::to_string(static_cast<int>(kBrotliMode));
}

std::string scriptHashText(std::string_view bytes) {
  std::unique_ptr<GChecksum, decltype(&g_checksum_free)> checksum(g_checksum_new(G_CHECKSUM_SHA256),
                                                                  &g_checksum_free);
  g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(bytes.data()),
                    static_cast<gssize>(bytes.size()));
  // SHA-256 gives 32 bytes, which padded Base64 turns into 44 characters.
  guint8 digest[32];
  gsize length = sizeof digest;
  g_checksum_get_digest(checksum.get(), digest, &length);
  std::unique_ptr<gchar, decltype(&g_free)> base64(g_base64_encode(digest, length), &g_free);
  return "'sha256-" + std::string(base64.get()) + "'";
}

namespace {

constexpr std::size_t kKeysPerBucket = 5;

// Tries one hash key: buckets are placed largest first, each with the first pair (d1, d2)
// that sends all of its keys to free slots.
bool tryHashKey(std::uint64_t hashKey, const std::vector<std::string>& keys, PerfectHash& out) {
  const std::size_t n = keys.size();
  // Rounds up: 12 keys give 3 buckets and 10 keys give 2. findPerfectHash never calls this with no
  // keys, so the modulo below never divides by zero.
  const std::size_t bucketCount = (n + kKeysPerBucket - 1) / kKeysPerBucket;
  std::vector<AssetKeyHash> hashes;
  hashes.reserve(n);
  std::vector<std::vector<std::size_t>> buckets(bucketCount);
  for (std::size_t i = 0; i < n; ++i) {
    hashes.push_back(hashAssetKey(hashKey, keys[i]));
    buckets[hashes.back().g % bucketCount].push_back(i);
  }
  std::vector<std::size_t> order(bucketCount);
  for (std::size_t b = 0; b < bucketCount; ++b) order[b] = b;
  // Large buckets are hardest to fit, so they go while most slots are still free. The stable sort
  // keeps equal-sized buckets in index order, which keeps the result deterministic.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return buckets[a].size() > buckets[b].size();
  });

  std::vector<AssetDisplacement> displacements(bucketCount, {0, 0});
  std::vector<std::size_t> slotOfKey(n);
  std::vector<bool> taken(n, false);
  std::vector<std::uint32_t> tried;
  for (const std::size_t b : order) {
    bool placed = false;
    // Tries up to n times n pairs per bucket. An empty bucket fits at once and keeps the pair (0,
    // 0).
    for (std::uint32_t d1 = 0; d1 < n && !placed; ++d1) {
      for (std::uint32_t d2 = 0; d2 < n && !placed; ++d2) {
        tried.clear();
        bool fits = true;
        for (const std::size_t key : buckets[b]) {
          const std::uint32_t slot = assetSlot(hashes[key], {d1, d2}, n);
          // tried also catches two keys of the same bucket landing on one slot, which taken alone
          // would miss.
          if (taken[slot] || std::find(tried.begin(), tried.end(), slot) != tried.end()) {
            fits = false;
            break;
          }
          tried.push_back(slot);
        }
        if (!fits) continue;
        for (std::size_t i = 0; i < buckets[b].size(); ++i) {
          taken[tried[i]] = true;
          slotOfKey[buckets[b][i]] = tried[i];
        }
        displacements[b] = {d1, d2};
        placed = true;
      }
    }
    // One bucket that fits nowhere abandons this whole hash key, and the caller draws another.
    if (!placed) return false;
  }
  out = {hashKey, std::move(displacements), std::move(slotOfKey)};
  return true;
}

}  // namespace

PerfectHash findPerfectHash(const std::vector<std::string>& keys) {
  // Equal keys get equal hashes and so always collide, which would make the search below run
  // forever.
  if (std::set<std::string>(keys.begin(), keys.end()).size() != keys.size()) {
    throw std::runtime_error("duplicate asset key");
  }
  PerfectHash result;
  // No keys give hash key 0 with no pairs and no slots.
  if (keys.empty()) return result;
  // A fixed seed keeps the generated table the same from build to build.
  std::mt19937_64 random(0x5175'6f72'7665'6c00ULL);
  // The loop has no bound and ends only when some drawn hash key places every bucket.
  for (;;) {
    if (tryHashKey(random(), keys, result)) return result;
  }
}

BuiltAssetTable buildAssetTable(const std::vector<SourceAsset>& assets, const Compress& compress) {
  std::vector<std::string> keys;
  keys.reserve(assets.size());
  for (const SourceAsset& asset : assets) keys.push_back(asset.key);
  const PerfectHash hash = findPerfectHash(keys);

  BuiltAssetTable built;
  built.hashKey = hash.hashKey;
  built.displacements = hash.displacements;
  built.entries.resize(assets.size());
  for (std::size_t i = 0; i < assets.size(); ++i) {
    // slotOfKey is parallel to keys and so to assets, so entry i goes to the slot found for key i.
    built.entries[hash.slotOfKey[i]] = {assets[i].key, compress(assets[i].bytes)};
    if (assets[i].key.ends_with(".js")) {
      // The hash is taken over the uncompressed bytes, in the order of assets.
      built.scriptHashes.push_back(scriptHashText(assets[i].bytes));
    }
  }
  return built;
}

AssetTable toAssetTable(const BuiltAssetTable& built) {
  return AssetTable::owning(built.hashKey, built.displacements, built.entries, built.scriptHashes);
}

}  // namespace quorvel::host::tools
