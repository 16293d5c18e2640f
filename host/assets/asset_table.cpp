/*
 * Looks up the page's files in a two-level perfect-hash map and Brotli-decompresses them. A key is
 * hashed with 128-bit SipHash-1-3 under the table's key. The g word picks a displacement pair, and
 * that pair with f1 and f2 gives the only slot the key can occupy, so find needs one hash and one
 * key comparison. get hands the found entry's stored bytes to decompressAsset.
 */
#include "assets/asset_table.hpp"

#include <brotli/decode.h>

#include <array>

#include "assets/asset_siphash.hpp"

namespace quorvel::host {

// The table's key goes in as k1, with k0 zero. g is the high half of h1, f1 its low half and f2
// the low half of h2; the high half of h2 is unused.
AssetKeyHash hashAssetKey(std::uint64_t hashKey, std::string_view key) {
  const SipHash128 h = sipHash13x128(0, hashKey, key);
  return {static_cast<std::uint32_t>(h.h1 >> 32), static_cast<std::uint32_t>(h.h1),
          static_cast<std::uint32_t>(h.h2)};
}

// For example d1 = 3, d2 = 5, f1 = 10, f2 = 7 gives 5 + 30 + 7 = 42, which in a map of 8 entries
// is slot 2. entryCount must not be zero; find checks that before calling.
std::uint32_t assetSlot(const AssetKeyHash& hash, AssetDisplacement pair, std::size_t entryCount) {
  // Unsigned 32-bit arithmetic wraps, as the layout of the table requires.
  const std::uint32_t mixed = pair.d2 + pair.d1 * hash.f1 + hash.f2;
  return static_cast<std::uint32_t>(mixed % entryCount);
}

AssetTable::AssetTable(std::uint64_t hashKey, std::vector<AssetDisplacement> displacements,
                       std::vector<AssetEntry> entries, std::vector<std::string> scriptHashes,
                       std::shared_ptr<const void> keepAlive)
    : hashKey_(hashKey),
      displacements_(std::move(displacements)),
      entries_(std::move(entries)),
      scriptHashes_(std::move(scriptHashes)),
      keepAlive_(std::move(keepAlive)) {}

AssetTable AssetTable::owning(std::uint64_t hashKey, std::vector<AssetDisplacement> displacements,
                              std::vector<std::pair<std::string, std::string>> entriesInSlotOrder,
                              std::vector<std::string> scriptHashes) {
  // The strings are moved into one heap block first, so the views built next point into memory
  // that stays put, and passing that block as keepAlive holds it for as long as the table lives.
  auto storage = std::make_shared<const std::vector<std::pair<std::string, std::string>>>(
      std::move(entriesInSlotOrder));
  std::vector<AssetEntry> views;
  views.reserve(storage->size());
  for (const auto& [key, data] : *storage) views.push_back({key, data});
  return AssetTable(hashKey, std::move(displacements), std::move(views), std::move(scriptHashes),
                    storage);
}

const AssetEntry* AssetTable::find(std::string_view key) const {
  // Either modulo below would divide by zero on an empty list, so an empty table finds nothing.
  if (displacements_.empty() || entries_.empty()) return nullptr;
  const AssetKeyHash hash = hashAssetKey(hashKey_, key);
  const AssetDisplacement pair = displacements_[hash.g % displacements_.size()];
  const AssetEntry& entry = entries_[assetSlot(hash, pair, entries_.size())];
  // Every key lands on some slot, so this comparison is what tells an absent key from the one
  // stored there.
  return entry.key == key ? &entry : nullptr;
}

std::optional<std::string> AssetTable::get(std::string_view key) const {
  const AssetEntry* entry = find(key);
  if (entry == nullptr) return std::nullopt;
  return decompressAsset(entry->data);
}

std::optional<std::string> decompressAsset(std::string_view stored) {
  // The unique_ptr destroys the decoder on every return below.
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;

  std::string out;
  out.reserve(stored.size());
  std::array<std::uint8_t, 4096> outBuffer;
  std::size_t consumed = 0;
  for (;;) {
    // The decoder reads through a window of at most 4 KiB of the stored bytes at a time.
    const std::size_t chunk = std::min<std::size_t>(4096, stored.size() - consumed);
    const auto* next = reinterpret_cast<const std::uint8_t*>(stored.data() + consumed);
    std::size_t availableIn = chunk;
    BrotliDecoderResult result;
    // Drains decoded bytes through the 4 KiB buffer until the decoder stops asking for more output
    // space.
    do {
      std::uint8_t* nextOut = outBuffer.data();
      std::size_t availableOut = outBuffer.size();
      result = BrotliDecoderDecompressStream(decoder.get(), &availableIn, &next, &availableOut,
                                             &nextOut, nullptr);
      out.append(reinterpret_cast<const char*>(outBuffer.data()), outBuffer.size() - availableOut);
    } while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
    // availableIn is what the decoder left unread of this window, so consumed moves on only by
    // what it took: a 4096-byte window read whole adds 4096.
    consumed += chunk - availableIn;

    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Bytes after the end of the stream mean the data is not what the build stored.
        if (consumed != stored.size()) return std::nullopt;
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        // Without this check, a stream that ends early would loop forever, handing the decoder an
        // empty window each time.
        if (consumed == stored.size()) return std::nullopt;  // truncated
        break;
      default:
        return std::nullopt;
    }
  }
}

}  // namespace quorvel::host
