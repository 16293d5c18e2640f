/*
 * Supplies random bytes and turns sixteen of them into a version 4 UUID string. systemRandomSource
 * gives each thread its own engine. newId draws through whatever RandomSource it is given, so a
 * caller can pass a fixed sequence instead.
 */
#include "model/random_source.hpp"

#include <array>
#include <random>

namespace quorvel {
namespace {

class SystemRandomSource final : public RandomSource {
 public:
  SystemRandomSource() {
    std::random_device device;
    // Eight draws from random_device fill the seed sequence, so the 64-bit engine starts from more
    // state than a single draw would give it.
    std::seed_seq seed{device(), device(), device(), device(),
                       device(), device(), device(), device()};
    engine_.seed(seed);
  }

  void fill(std::span<std::uint8_t> bytes) override {
    // Each byte costs one engine draw, of which only the low eight bits are kept.
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(engine_() & 0xFF);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace

RandomSource& systemRandomSource() {
  // thread_local gives each thread its own engine, seeded on that thread's first call, so threads
  // never share one and no lock is needed.
  thread_local SystemRandomSource source;
  return source;
}

std::string newId(RandomSource& random) {
  std::array<std::uint8_t, 16> bytes{};
  random.fill(bytes);
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  // Sixteen bytes make 32 hex digits, and the four dashes before bytes 4, 6, 8 and 10 bring this
  // to 36 characters in 8-4-4-4-12 groups.
  text.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

}  // namespace quorvel
