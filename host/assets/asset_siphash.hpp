#pragma once

#include <cstdint>
#include <string_view>

namespace quorvel::host {

// Both 64-bit halves of a 128-bit SipHash output, read little-endian from its 16 bytes.
struct SipHash128 {
  std::uint64_t h1;
  std::uint64_t h2;
};

namespace siphash_detail {

constexpr std::uint64_t rotl(std::uint64_t x, int b) {
  return (x << b) | (x >> (64 - b));
}

struct State {
  std::uint64_t v0, v1, v2, v3;

  constexpr void round() {
    v0 += v1;
    v1 = rotl(v1, 13);
    v1 ^= v0;
    v0 = rotl(v0, 32);
    v2 += v3;
    v3 = rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = rotl(v1, 17);
    v1 ^= v2;
    v2 = rotl(v2, 32);
  }
  constexpr void rounds(int n) {
    for (int i = 0; i < n; ++i) round();
  }
  constexpr std::uint64_t fold() const { return v0 ^ v1 ^ v2 ^ v3; }
};

constexpr std::uint64_t loadLittleEndian(std::string_view bytes, std::size_t at, std::size_t n) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < n; ++i) {
    word |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  }
  return word;
}

}  // namespace siphash_detail

// SipHash-c-d of `data` under the key (k0, k1). With `wide` the 128-bit form is computed
// (h1 and h2); otherwise only h1 is meaningful and holds the 64-bit form.
template <int CompressionRounds, int FinalizationRounds>
constexpr SipHash128 sipHash(std::uint64_t k0, std::uint64_t k1, std::string_view data, bool wide) {
  using namespace siphash_detail;
  State s{0x736f6d6570736575ULL ^ k0, 0x646f72616e646f6dULL ^ k1, 0x6c7967656e657261ULL ^ k0,
          0x7465646279746573ULL ^ k1};
  if (wide) s.v1 ^= 0xee;

  const std::size_t whole = data.size() - data.size() % 8;
  for (std::size_t at = 0; at < whole; at += 8) {
    const std::uint64_t m = loadLittleEndian(data, at, 8);
    s.v3 ^= m;
    s.rounds(CompressionRounds);
    s.v0 ^= m;
  }
  const std::uint64_t last = (std::uint64_t{data.size() & 0xff} << 56) |
                             loadLittleEndian(data, whole, data.size() - whole);
  s.v3 ^= last;
  s.rounds(CompressionRounds);
  s.v0 ^= last;

  s.v2 ^= wide ? 0xee : 0xff;
  s.rounds(FinalizationRounds);
  SipHash128 out{s.fold(), 0};
  if (wide) {
    s.v1 ^= 0xdd;
    s.rounds(FinalizationRounds);
    out.h2 = s.fold();
  }
  return out;
}

// The hash of the asset table's perfect-hash maps: SipHash-1-3, 128-bit form.
constexpr SipHash128 sipHash13x128(std::uint64_t k0, std::uint64_t k1, std::string_view data) {
  return sipHash<1, 3>(k0, k1, data, true);
}

}  // namespace quorvel::host
